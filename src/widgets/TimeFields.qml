import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// A captioned time of day made of separate keypad inputs: hour, minute and, when given, second.
RowLayout {
    id: row

    property string caption
    required property PanelInput hour
    required property PanelInput minute
    property PanelInput second: null

    spacing: 10
    Layout.fillWidth: true

    Text {
        text: row.caption
        color: Theme.text
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    PanelField {
        control: row.hour
        Layout.preferredWidth: 104
    }
    Text {
        text: ":"
        color: Theme.text
        font.pixelSize: Theme.fontBody
    }
    PanelField {
        control: row.minute
        Layout.preferredWidth: 104
    }
    Text {
        text: ":"
        visible: row.second !== null
        color: Theme.text
        font.pixelSize: Theme.fontBody
    }
    PanelField {
        control: row.second !== null ? row.second : row.minute
        visible: row.second !== null
        Layout.preferredWidth: 104
    }
}

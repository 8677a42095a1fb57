import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Style

// A captioned time of day: hour, minute and, when wanted, second.
RowLayout {
    id: row

    required property TimeOfDayInput control

    objectName: control.name
    visible: control.visible
    spacing: 10
    Layout.fillWidth: true

    Text {
        text: row.control.label
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        color: Theme.text
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    PanelField {
        control: row.control.hour
        Layout.preferredWidth: 96
    }
    Text {
        text: ":"
        font.pixelSize: Theme.fontBody
        color: Theme.text
    }
    PanelField {
        control: row.control.minute
        Layout.preferredWidth: 96
    }
    Text {
        text: ":"
        visible: row.control.second.visible
        font.pixelSize: Theme.fontBody
        color: Theme.text
    }
    PanelField {
        control: row.control.second
        visible: row.control.second.visible
        Layout.preferredWidth: 96
    }
}

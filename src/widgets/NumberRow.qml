import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Style

// A captioned number or position input with its unit; a tap opens its panel.
RowLayout {
    id: row

    required property PanelInput control
    property int fieldWidth: 200

    visible: control.visible
    spacing: 16
    Layout.fillWidth: true
    Layout.minimumHeight: Theme.touch

    Text {
        text: row.control.label
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        color: row.control.enabled ? Theme.text : Theme.muted
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    PanelField {
        control: row.control
        Layout.preferredWidth: row.fieldWidth
    }
    Text {
        text: row.control.unit
        visible: text !== ""
        font.family: Theme.font
        font.pixelSize: Theme.fontSmall
        color: Theme.muted
        Layout.preferredWidth: 64
    }
}

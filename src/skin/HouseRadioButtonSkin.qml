import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// A radio button at the fixed large size: a 64-unit round icon, the label 20 beside it.
RadioButton {
    id: control

    spacing: 20
    padding: 0
    implicitHeight: Math.max(Theme.touch, 64)
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    Accessible.name: text

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 64
        height: 64
        radius: 32
        color: control.down ? Theme.pressed : Theme.card
        border.width: 4
        border.color: control.enabled ? (control.checked ? Theme.accent : Theme.muted) : Theme.disabled

        Rectangle {
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: 15
            color: Theme.accent
            visible: control.checked
        }
    }
    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.enabled ? Theme.text : Theme.muted
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// A check box at the fixed large size: a 64-unit square icon, the label 20 beside it.
CheckBox {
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
        radius: 8
        color: control.checked ? Theme.accent : (control.down ? Theme.pressed : Theme.card)
        border.width: 4
        border.color: control.enabled ? (control.checked ? Theme.accent : Theme.muted) : Theme.disabled

        Text {
            anchors.centerIn: parent
            text: "✓"
            color: Theme.inverse
            font.pixelSize: 44
            font.bold: true
            visible: control.checked
        }
    }
    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.enabled ? Theme.text : Theme.muted
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

Button {
    id: control

    property bool primary: false

    implicitWidth: 200
    implicitHeight: Theme.touch
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    Accessible.name: text

    background: RoundedFill {
        radius: Theme.radius
        color: control.primary ? (control.down ? Theme.accentDark : Theme.accent) : (control.down ? Theme.pressed : Theme.card)
        border.width: control.primary ? 0 : 3
        border.color: Theme.accent
    }
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.primary ? Theme.inverse : Theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

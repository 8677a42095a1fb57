import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// One key of the keypad or the choice panel.
Button {
    id: key

    property bool primary: false
    property bool marked: false

    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    Accessible.name: text

    background: RoundedFill {
        radius: 12
        color: key.primary ? (key.down ? Theme.accentDark : Theme.accent) : (key.down ? Theme.pressed : Theme.input)
        border.width: 1
        border.color: Theme.line
    }
    contentItem: Text {
        text: key.text
        font: key.font
        color: key.primary ? Theme.inverse : key.marked ? "#D50000" : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import Tendwell.Style

// A state word on a chip. Bright state colours go on a dark chip so they stay legible.
RoundedFill {
    id: chip

    property string text
    property color tone: Theme.text

    implicitWidth: label.implicitWidth + 36
    implicitHeight: 52
    radius: 26
    color: Theme.chip

    Text {
        id: label

        objectName: "text"
        anchors.centerIn: parent
        text: chip.text
        color: chip.tone
        font.family: Theme.font
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
}

import QtQuick
import Tendwell.Style
import Tendwell.Widgets

// One value of a wall tile: its caption small, its text in its state colour.
// A bright state colour goes on a dark chip so that it stays legible.
Item {
    id: cell

    required property LabelValue control
    property string caption: control.label
    property int valueSize: 26
    readonly property color tone: control.color === "" || control.color === "#000000" ? Theme.text : control.color
    readonly property bool bright: tone.r * 0.299 + tone.g * 0.587 + tone.b * 0.114 > 0.55

    objectName: control.name
    visible: control.visible
    implicitHeight: 34
    Accessible.role: Accessible.StaticText
    Accessible.name: cell.caption + " " + control.text

    Text {
        id: captionText

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - chip.width - 6
        text: cell.caption
        font.family: Theme.font
        font.pixelSize: 18
        color: Theme.muted
        elide: Text.ElideRight
    }
    Rectangle {
        id: chip

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: valueText.implicitWidth + (cell.bright ? 16 : 0)
        height: parent.height - 2
        radius: height / 2
        color: cell.bright ? Theme.chip : "transparent"

        Text {
            id: valueText

            objectName: "value"
            anchors.centerIn: parent
            text: cell.control.text === "" ? "—" : cell.control.text
            font.family: Theme.font
            font.pixelSize: cell.valueSize
            font.bold: true
            color: cell.tone
        }
    }
}

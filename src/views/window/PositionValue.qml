import QtQuick
import Tendwell.Style
import Tendwell.Widgets

// A position of a wall tile: the device's name above, its percentage below.
Column {
    id: cell

    required property LabelValue control
    readonly property color tone: control.color === "" || control.color === "#000000" ? Theme.text : control.color

    objectName: control.name
    visible: control.visible
    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: control.label + " " + control.text

    Text {
        width: cell.width
        text: cell.control.label
        font.family: Theme.font
        font.pixelSize: 14
        color: Theme.muted
        elide: Text.ElideRight
    }
    Text {
        objectName: "value"
        width: cell.width
        text: cell.control.text === "" ? "—" : cell.control.text
        font.family: Theme.font
        font.pixelSize: 18
        font.bold: true
        color: cell.tone
        elide: Text.ElideRight
    }
}

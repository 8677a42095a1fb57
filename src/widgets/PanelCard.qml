import QtQuick
import Tendwell.Widgets
import Tendwell.Style

// The titled card of an input panel; it lies where its panel placed it.
Rectangle {
    id: card

    required property InputPanel panel
    default property alias content: body.data

    x: panel.panelX
    y: panel.panelY
    z: 1000
    width: 455
    height: 406
    visible: panel.opened
    radius: Theme.radius
    color: Theme.card
    border.width: 2
    border.color: Theme.accent

    // Taps on the card never reach the page beneath.
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        id: bar

        width: parent.width
        height: 52
        radius: Theme.radius
        color: Theme.accent

        Rectangle {
            width: parent.width
            height: parent.radius
            anchors.bottom: parent.bottom
            color: Theme.accent
        }
        Text {
            objectName: "title"
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            verticalAlignment: Text.AlignVCenter
            text: card.panel.title
            color: Theme.inverse
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
    }
    Item {
        id: body

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
    }
}

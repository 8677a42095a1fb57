import QtQuick
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Window

RoomListWinView {
    id: view

    objectName: "RoomListWinView"

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    Flickable {
        id: scroller

        objectName: "wall"
        anchors.fill: parent
        contentWidth: Math.max(width, view.wallWidth + 10)
        // Room below the last row, so that the size buttons never hide a tile for good.
        contentHeight: view.wallHeight + bar.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: wall

            objectName: "tiles"
            x: Math.max(0, (scroller.width - view.wallWidth) / 2) + 5
            y: 5
            width: view.wallWidth
            height: view.wallHeight

            Repeater {
                model: view.tiles

                RoomItemGroupForm {
                }
            }
        }
    }
    Text {
        anchors.centerIn: parent
        visible: view.tiles.count === 0
        text: "正在获取分区数据…"
        color: Theme.muted
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
    }
    Rectangle {
        id: bar

        objectName: "sizeBar"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: barRow.width + 32
        height: barRow.height + 24
        radius: Theme.radius
        color: Theme.card
        border.width: 1
        border.color: Theme.line

        Row {
            id: barRow

            anchors.centerIn: parent
            spacing: 16

            Text {
                objectName: "lb_updated"
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: view.lb_updated.text
                color: Theme.muted
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
            }
            ActionButton {
                control: view.btn_big
                imageSequence: "1"
                font.pixelSize: 24
                implicitWidth: 170
            }
            ActionButton {
                control: view.btn_small
                imageSequence: "2"
                font.pixelSize: 24
                implicitWidth: 170
            }
        }
    }
}

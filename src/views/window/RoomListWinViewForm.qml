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
    // Only the tiles in sight have a layout; the others are kept, and kept
    // fresh, by the wall alone.
    GridView {
        id: grid

        objectName: "wall"
        x: Math.max(0, (parent.width - width) / 2) + 5
        y: 5
        width: view.wallWidth
        height: parent.height - 5
        cellWidth: view.cellWidth
        cellHeight: view.cellHeight
        model: view.tiles
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: view.cellHeight
        clip: true
        // Room below the last row, so that the size buttons never hide a tile for good.
        footer: Item {
            width: 1
            height: 160
        }
        delegate: RoomItemGroupForm {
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

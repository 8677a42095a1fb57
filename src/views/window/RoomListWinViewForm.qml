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
            height: 100
        }
        delegate: RoomItemGroupForm {
        }
    }
    // The two size buttons at the lower right corner, above the tiles.
    Row {
        objectName: "sizeBar"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 16

        ActionButton {
            control: view.btn_big
            imageSequence: "1"
            font.pixelSize: 24
            implicitWidth: 110
            implicitHeight: 60
        }
        ActionButton {
            control: view.btn_small
            imageSequence: "2"
            font.pixelSize: 24
            implicitWidth: 110
            implicitHeight: 60
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Window

// One tile of the wall, laid out at the size of the smallest cell and scaled
// to its own; its password box opens over it at the cell's size. The wall's
// grid places it.
Item {
    id: root

    required property RoomItemGroup tile
    required property int index
    readonly property real factor: width / 470
    readonly property bool boxOpen: tile.clob !== null && tile.clob.shown

    objectName: "tile" + index
    width: tile.width
    height: tile.height
    z: boxOpen ? 10 : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: tile.title.text

    Rectangle {
        id: group

        objectName: "group"
        width: 470
        height: root.height / root.factor
        scale: root.factor
        transformOrigin: Item.TopLeft
        radius: 14
        color: root.tile.background
        border.width: 1
        border.color: Theme.line

        Rectangle {
            id: titleBar

            x: 6
            y: 6
            width: parent.width - 12
            height: 46
            radius: 10
            color: Theme.accent

            Text {
                objectName: "title"
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                verticalAlignment: Text.AlignVCenter
                text: root.tile.title.text
                color: Theme.inverse
                font.family: Theme.font
                font.pixelSize: 21
                font.bold: true
                elide: Text.ElideRight
            }
        }
        Rectangle {
            id: content

            x: 6
            y: 58
            width: parent.width - 12
            height: buttons.y - y - 6
            radius: 10
            color: Theme.card

            Rectangle {
                id: picture

                x: 8
                y: 8
                width: 168
                height: 126
                radius: 8
                color: Theme.input
                clip: true

                PictureItem {
                    objectName: "roompic"
                    anchors.fill: parent
                    picture: root.tile.roompic
                }
                Column {
                    anchors.centerIn: parent
                    visible: !root.tile.roompic.shown
                    spacing: 4

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "camera"
                        dark: true
                        width: 40
                        height: 40
                    }
                    Text {
                        text: "暂无图片"
                        color: Theme.muted
                        font.family: Theme.font
                        font.pixelSize: 16
                    }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 6
                    visible: root.tile.demonstration
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.scrim

                    Icon {
                        anchors.centerIn: parent
                        name: "play"
                        width: 26
                        height: 26
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: root.tile.demonstration
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: root.tile.roompic.tap()
                }
            }
        }
        RowLayout {
            id: buttons

            x: 6
            y: group.height - height - 6
            width: group.width - 12
            spacing: 8

            ActionButton {
                control: root.tile.bt_enter
                imageSequence: "1"
                fillsRow: true
                implicitHeight: 80
                font.pixelSize: 24
            }
            ActionButton {
                control: root.tile.bt_alarm
                imageSequence: "2"
                fillsRow: true
                implicitHeight: 80
                font.pixelSize: 24
            }
        }
    }
    // The values, painted at the tile's own size over the content panel.
    TilePanel {
        objectName: "values"
        x: content.x * root.factor
        y: content.y * root.factor
        width: content.width * root.factor
        height: content.height * root.factor
        tile: root.tile
        factor: root.factor
        valueSize: Math.round(root.tile.fontSize / root.factor)
        fontFamily: Theme.font
        textColor: Theme.text
        mutedColor: Theme.muted
        chipColor: Theme.chip
        readingsX: picture.x + picture.width + 14
        chipsY: picture.y + picture.height + 6
        positionsY: 180
    }
    // The tile's password box, once it has one.
    Repeater {
        model: root.tile.boxes

        OrvelLoginOutBoxForm {
            required property OrvelLoginOutBox modelData

            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            box: modelData
        }
    }
}

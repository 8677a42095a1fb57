import QtQuick
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Local

LocalView {
    id: view

    objectName: "LocalView"

    PageFrame {
        title: "多棚监控"
        subtitle: view.downloading ? "正在下载温室列表…" : ""
        trailing: [
            HeaderAction {
                control: view.btn_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_add
                imageSequence: "1"
            }
        ]

        Flickable {
            id: scroller

            objectName: "scroller"
            anchors.fill: parent
            contentWidth: Math.max(width, working.width)
            contentHeight: working.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Item {
                id: working

                objectName: "working"
                x: Math.max(0, (scroller.width - width) / 2)
                width: view.wallWidth
                height: view.wallHeight

                Repeater {
                    model: view.working

                    delegate: Item {
                        id: block

                        required property LocalHouseRoom modelData
                        required property int index

                        objectName: "block" + index
                        x: modelData.x
                        y: modelData.y
                        width: modelData.width
                        height: modelData.height

                        Repeater {
                            model: block.modelData.roomarray

                            delegate: LocalTile {
                                id: tile

                                required property LocalItem modelData
                                required property int index

                                objectName: "tile" + tile.index
                                item: tile.modelData
                            }
                        }
                    }
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: view.houses === 0 && !view.downloading
            text: "暂无温室，请下载温室列表"
            color: Theme.muted
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
        }
    }
}

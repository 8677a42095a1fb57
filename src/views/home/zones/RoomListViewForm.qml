import QtQuick
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Zones

RoomListView {
    id: view

    objectName: "RoomListView"

    PageFrame {
        title: view.lb_title.text
        leading: [
            HeaderAction {
                control: view.home
            }
        ]
        trailing: [
            HeaderAction {
                control: view.upd_pwd
            },
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.enter_roomlist
                imageSequence: "2"
            },
            ActionButton {
                control: view.bt_wsconfigure
                imageSequence: "2"
            },
            ActionButton {
                control: view.bt_usermanager
                imageSequence: "2"
            }
        ]

        ListView {
            id: list

            objectName: "roomlist"
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap
            model: view.roomlist
            boundsBehavior: Flickable.StopAtBounds
            delegate: RoomItemRender {
            }
        }
        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "暂无分区数据"
            color: Theme.muted
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
        }
    }
}

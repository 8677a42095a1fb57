import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Orvel

BreedingOrvelRoomListView {
    id: view

    objectName: "BreedingOrvelRoomListView"

    PageFrame {
        title: "请选择您要进入的畜舍"
        subtitle: "云端畜舍列表"
        leading: [
            HeaderAction {
                control: view.bt_shuaxin
            }
        ]
        trailing: [
            HeaderAction {
                control: view.bt_changpasswd
            },
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.chgmonitor
                imageSequence: "2"
            },
            ActionButton {
                control: view.bt_usermanager
                imageSequence: "2"
            }
        ]

        ListView {
            id: list

            objectName: "all_room_list"
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap
            model: view.all_room_list
            boundsBehavior: Flickable.StopAtBounds
            delegate: OrvelRoomItemRender {
            }
        }
        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "正在获取畜舍列表…"
            color: Theme.muted
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
        }
    }
}

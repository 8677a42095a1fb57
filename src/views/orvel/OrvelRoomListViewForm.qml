import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Orvel

OrvelRoomListView {
    id: view

    objectName: "OrvelRoomListView"

    PageFrame {
        title: view.title_label.text
        subtitle: view.lb_page.text
        leading: [
            HeaderAction {
                control: view.bt_shuaxin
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
                fillsRow: true
                control: view.page_up
                imageSequence: "2"
            },
            ActionButton {
                fillsRow: true
                control: view.chgmonitor
                imageSequence: "2"
            },
            ActionButton {
                fillsRow: true
                control: view.bt_usermanager
                imageSequence: "2"
            },
            ActionButton {
                fillsRow: true
                control: view.page_down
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
            text: "正在获取温室列表…"
            color: Theme.muted
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
        }
    }
}

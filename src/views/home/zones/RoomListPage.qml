import QtQuick
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Zones

// The page of a zone list, for both editions.
Item {
    id: page

    required property RoomListView view

    anchors.fill: parent

    PageFrame {
        title: page.view.lb_title.text
        leading: [
            HeaderAction {
                control: page.view.home
            }
        ]
        trailing: [
            HeaderAction {
                control: page.view.upd_pwd
            },
            HeaderAction {
                control: page.view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: page.view.enter_roomlist
                imageSequence: "2"
            },
            ActionButton {
                control: page.view.bt_wsconfigure
                imageSequence: "2"
            },
            ActionButton {
                control: page.view.bt_usermanager
                imageSequence: "2"
            }
        ]

        ListView {
            id: list

            objectName: "roomlist"
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap
            model: page.view.roomlist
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

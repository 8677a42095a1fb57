import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Orvel

OrvelLoginRoomView {
    id: view

    objectName: "OrvelLoginRoomView"

    PageFrame {
        title: "进入温室"
        leading: [
            HeaderAction {
                control: view.bt_back
            }
        ]
        trailing: [
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.bt_login
                imageSequence: "1"
            }
        ]

        Section {
            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            title: view.title_label.text

            InputRow {
                control: view.password
                iconName: "lock"
                secret: true
                placeholder: "请输入密码"
                Layout.fillWidth: true
            }
        }
    }
}

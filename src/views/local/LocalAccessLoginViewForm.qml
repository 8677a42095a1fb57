import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Local

LocalAccessLoginView {
    id: view

    objectName: "LocalAccessLoginView"

    PageFrame {
        title: "登录温室"
        subtitle: view.house
        leading: [
            HeaderAction {
                control: view.img_upd

                RotationAnimator on rotation  {
                    running: view.downloading
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                }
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
            title: "温室账号"
            spacing: 24

            InputRow {
                control: view.usercode
                iconName: "user"
                placeholder: "请输入用户代码"
                Layout.fillWidth: true
            }
            InputRow {
                control: view.userpass
                iconName: "lock"
                placeholder: "请输入密码"
                secret: true
                Layout.fillWidth: true
            }
            Text {
                text: view.downloading ? "正在下载系统配置…" : "左上角图标可重新下载系统配置"
                color: Theme.muted
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}

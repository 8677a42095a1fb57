import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.FarmDesk

WinLogin {
    id: view

    objectName: "WinLogin"

    Item {
        objectName: "Login"
        anchors.fill: parent
        visible: !view.signedIn

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Theme.accentDark
                }
                GradientStop {
                    position: 1
                    color: Theme.accent
                }
            }
        }
        HeaderAction {
            control: view.img_upd
            x: 24
            y: 24

            RotationAnimator on rotation  {
                running: view.downloading
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
        Text {
            text: view.downloading ? "正在下载配置…" : view.img_upd.label
            color: "#CFE3D5"
            font.family: Theme.deskFont
            font.pixelSize: Theme.fontSmall
            x: 124
            y: 24 + (Theme.touch - height) / 2
        }
        Column {
            x: 160
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Icon {
                name: "leaf"
                width: 140
                height: 140
            }
            Text {
                text: "Tendwell"
                color: Theme.inverse
                font.family: Theme.deskFont
                font.pixelSize: 96
                font.bold: true
            }
            Text {
                text: "畜舍环境监控 · 桌面版"
                color: "#CFE3D5"
                font.family: Theme.deskFont
                font.pixelSize: Theme.fontTitle
            }
        }
        Rectangle {
            objectName: "location"
            x: parent.width - width - 200
            y: view.compact ? 10 : (parent.height - height) / 2
            width: 720
            height: form.implicitHeight + 80
            radius: Theme.radius
            color: Theme.card

            ColumnLayout {
                id: form

                objectName: view.windows.visible ? "windows" : "phone"
                x: 48
                y: 40
                width: parent.width - 96
                spacing: 24

                Rectangle {
                    objectName: view.login_windows.name
                    visible: view.windows.visible
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touch
                    radius: Theme.radius / 2
                    color: view.orvellogin.checked ? "#5CC93C" : Theme.accentSoft
                    Accessible.role: Accessible.PageTab
                    Accessible.name: view.login_windows.label

                    Text {
                        anchors.centerIn: parent
                        text: view.login_windows.label
                        color: "#000000"
                        font.family: Theme.deskFont
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    Tap {
                        onTapped: view.login_windows.trigger()
                    }
                }
                InputRow {
                    control: view.windows.visible ? view.usercode_windows : view.usercode
                    iconName: "user"
                    placeholder: "请输入用户代码"
                    fontFamily: Theme.deskFont
                    Layout.fillWidth: true
                }
                InputRow {
                    control: view.windows.visible ? view.userpass_windows : view.userpass
                    iconName: "lock"
                    placeholder: "请输入密码"
                    fontFamily: Theme.deskFont
                    secret: true
                    Layout.fillWidth: true
                }
                RowLayout {
                    visible: view.phone.visible
                    spacing: 24
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.locallogin
                        font.family: Theme.deskFont
                    }
                    CheckRow {
                        control: view.orvellogin
                        font.family: Theme.deskFont
                    }
                    CheckRow {
                        control: view.testlogin
                        font.family: Theme.deskFont
                    }
                }
                RowLayout {
                    spacing: 20
                    Layout.fillWidth: true

                    ActionButton {
                        control: view.windows.visible ? view.bt_login1 : view.bt_login
                        imageSequence: "1"
                        font.family: Theme.deskFont
                        Layout.fillWidth: true
                    }
                    ActionButton {
                        control: view.windows.visible ? view.bt_exit1 : view.bt_exit
                        imageSequence: "2"
                        font.family: Theme.deskFont
                        Layout.preferredWidth: 200
                    }
                }
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: view.signedIn
        sourceComponent: Component {
            MainWIndowForm {
            }
        }
    }
}

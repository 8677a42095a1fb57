import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Login

// The sign-in page, for every edition that has one.
Item {
    id: page

    required property GreenHouseLoginView view

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    Rectangle {
        id: imgbak

        objectName: "imgbak"
        width: parent.width
        height: 470
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.accent
            }
            GradientStop {
                position: 1
                color: Theme.accentDark
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            spacing: 6

            Icon {
                name: "leaf"
                width: 120
                height: 120
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                text: "Tendwell"
                color: Theme.inverse
                font.family: Theme.font
                font.pixelSize: Theme.fontHuge
                font.bold: true
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                text: page.view.livestock ? "畜舍环境监控" : "温室环境监控"
                color: "#CFE3D5"
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        HeaderAction {
            control: page.view.img_upd
            x: 16
            y: 16

            RotationAnimator on rotation  {
                running: page.view.downloading
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
        Text {
            text: page.view.downloading ? "正在下载配置…" : page.view.img_upd.label
            color: "#CFE3D5"
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            x: 112
            y: 16 + (Theme.touch - height) / 2
        }
    }
    Section {
        x: Theme.pad
        y: 420
        width: parent.width - 2 * Theme.pad
        visible: !page.view.noticeShown
        spacing: 24

        InputRow {
            control: page.view.usercode
            iconName: "user"
            placeholder: "请输入用户代码"
            Layout.fillWidth: true
        }
        InputRow {
            control: page.view.userpass
            iconName: "lock"
            placeholder: "请输入密码"
            secret: true
            Layout.fillWidth: true
        }
        Text {
            text: "登录方式"
            visible: page.view.locallogin.visible
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.muted
        }
        RowLayout {
            spacing: 24
            visible: page.view.locallogin.visible
            Layout.fillWidth: true

            CheckRow {
                control: page.view.locallogin
            }
            CheckRow {
                control: page.view.orvellogin
            }
            CheckRow {
                control: page.view.testlogin
            }
        }
        ActionButton {
            control: page.view.bt_login
            imageSequence: "1"
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
    }
    // The update notice is built only when it is shown, so that the first
    // frame does not wait for it.
    Repeater {
        model: page.view.noticeShown ? [page.view] : []

        UpdateNotice {
        }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        ActionButton {
            control: page.view.bt_exit
            visible: page.view.bt_exit.visible && !page.view.noticeShown
            imageSequence: "2"
            width: 320
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            text: "版本 " + page.view.version
            color: Theme.muted
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    component UpdateNotice: Section {
        id: notice

        required property GreenHouseLoginView modelData

        x: Theme.pad
        y: 420
        width: parent.width - 2 * Theme.pad
        title: "有新版本"

        Text {
            objectName: notice.modelData.warning.name
            text: notice.modelData.warning.text
            wrapMode: Text.Wrap
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            color: Theme.text
            Layout.fillWidth: true
        }
        ActionButton {
            control: notice.modelData.bt_update
            imageSequence: "1"
            Layout.fillWidth: true
        }
        ActionButton {
            control: notice.modelData.bt_cancel
            imageSequence: "2"
            Layout.fillWidth: true
        }
    }
}

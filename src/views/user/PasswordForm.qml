import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.User

// The layout that both password screens share.
PageFrame {
    id: frame

    required property PasswordChangeView view

    title: "修改密码"
    leading: [
        HeaderAction {
            control: frame.view.home
        }
    ]
    trailing: [
        HeaderAction {
            control: frame.view.bt_exit
        }
    ]
    bottomBar: [
        ActionButton {
            control: frame.view.bt_cancel
            imageSequence: "2"
        },
        ActionButton {
            control: frame.view.bt_submit
            imageSequence: "1"
        }
    ]

    Section {
        x: Theme.pad
        y: Theme.pad
        width: parent.width - 2 * Theme.pad
        title: "新密码保存时去掉首尾空格并转为小写"

        InputRow {
            control: frame.view.old_password
            iconName: "lock"
            secret: true
            Layout.fillWidth: true
        }
        InputRow {
            control: frame.view.new_password
            iconName: "key"
            secret: true
            Layout.fillWidth: true
        }
        InputRow {
            control: frame.view.rpt_password
            iconName: "key"
            secret: true
            Layout.fillWidth: true
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.User

// The layout that both user screens share: the user list, the user's inputs
// and type, and the screen's own choice below them.
PageFrame {
    id: frame

    required property UserAdminView view
    required property ToggleValue visitorChoice
    default property alias extra: choice.data

    title: "用户管理"
    leading: [
        HeaderAction {
            control: frame.view.backlist
        },
        HeaderAction {
            control: frame.view.bt_query
        }
    ]
    trailing: [
        HeaderAction {
            control: frame.view.bt_exit
        }
    ]
    bottomBar: [
        ActionButton {
            control: frame.view.deleteuser
            imageSequence: "2"
        },
        ActionButton {
            control: frame.view.saveuser
            imageSequence: "1"
        }
    ]

    Flickable {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        contentHeight: content.height + 2 * Theme.pad
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content

            x: Theme.pad
            y: Theme.pad
            width: scroller.width - 2 * Theme.pad
            spacing: Theme.gap

            Text {
                visible: frame.view.lb_note.text !== ""
                text: frame.view.lb_note.text
                wrapMode: Text.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                color: Theme.muted
                Layout.fillWidth: true
            }
            Section {
                title: "用户列表（点选一行可修改或删除）"
                Layout.fillWidth: true

                TextRowList {
                    id: list

                    objectName: "datagrid2"
                    model: frame.view.datagrid2
                    implicitHeight: 3 * (Theme.rowHeight + 8)
                    Layout.fillWidth: true

                    Text {
                        anchors.centerIn: parent
                        visible: list.count === 0
                        text: "点击左上角刷新按钮读取用户列表"
                        color: Theme.muted
                        font.family: Theme.font
                        font.pixelSize: Theme.fontBody
                    }
                }
            }
            Section {
                title: "用户信息（代码和密码保存时去掉首尾空格、转为小写）"
                Layout.fillWidth: true

                GridLayout {
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 14
                    Layout.fillWidth: true

                    InputRow {
                        control: frame.view.userid
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                    }
                    InputRow {
                        control: frame.view.userpasswd
                        secret: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                    }
                    InputRow {
                        control: frame.view.username
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                    }
                }
                // The three user types wrap onto a second line where they do not fit.
                Flow {
                    spacing: 12
                    Layout.fillWidth: true

                    RadioRow {
                        control: frame.view.house_work
                    }
                    RadioRow {
                        control: frame.view.housemaster
                    }
                    RadioRow {
                        control: frame.visitorChoice
                    }
                }
                ColumnLayout {
                    id: choice

                    spacing: 14
                    Layout.fillWidth: true
                }
            }
        }
    }
}

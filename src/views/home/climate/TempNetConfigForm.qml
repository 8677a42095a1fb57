import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Climate

// The net control of a time point, with the picker of the house type's nets.
Item {
    id: form

    required property TempNetConfigView page

    objectName: "temp_net_config"

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pad
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            x: Theme.pad
            y: Theme.pad
            width: form.width - 2 * Theme.pad
            spacing: Theme.gap

            Section {
                title: "拉网控制"
                Layout.fillWidth: true

                ColumnHeads {
                    texts: ["拉网", "温度范围", "目标", "撤销"]
                    Layout.fillWidth: true
                }
                TextRowList {
                    objectName: "gridnets"
                    model: form.page.gridnets
                    interactive: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(count, 1) * (Theme.rowHeight + 8)
                }
            }
            Section {
                title: "设定值"
                Layout.fillWidth: true

                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true

                    Text {
                        text: form.page.net_name.label
                        font.family: Theme.font
                        font.pixelSize: Theme.fontBody
                        color: Theme.text
                        Layout.fillWidth: true
                    }
                    Rectangle {
                        objectName: "net_name"
                        radius: 16
                        color: Theme.input
                        border.width: 1
                        border.color: Theme.line
                        Accessible.role: Accessible.EditableText
                        Accessible.name: form.page.net_name.label
                        Layout.preferredWidth: 220
                        Layout.preferredHeight: Theme.touch

                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 20
                            anchors.rightMargin: 20
                            verticalAlignment: Text.AlignVCenter
                            text: form.page.net_name.text !== "" ? form.page.net_name.text : "未选择"
                            color: form.page.net_name.text !== "" ? Theme.text : Theme.disabled
                            font.family: Theme.font
                            font.pixelSize: Theme.fontBody
                            elide: Text.ElideRight
                        }
                        Tap {
                            onTapped: form.page.net_name.tap()
                        }
                    }
                    ActionButton {
                        control: form.page.findNet
                        imageSequence: "3"
                        Layout.preferredWidth: 170
                        Layout.preferredHeight: Theme.touch
                    }
                }
                NumberRow {
                    control: form.page.start_temp
                }
                NumberRow {
                    control: form.page.end_temp
                }
                NumberRow {
                    control: form.page.target_temp
                }
                NumberRow {
                    control: form.page.cancel_temp
                }
                NumberRow {
                    control: form.page.step
                }
                NumberRow {
                    control: form.page.check_seconds
                }
                NumberRow {
                    control: form.page.in_breaktime
                }
                RowLayout {
                    spacing: 40
                    Layout.fillWidth: true

                    RadioRow {
                        control: form.page.proportion
                    }
                    RadioRow {
                        control: form.page.ratio
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "select_panel"
        anchors.fill: parent
        visible: form.page.pickerOpen
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
        Section {
            title: "选择拉网"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.pad

            TextRowList {
                id: picker

                objectName: "select_net_grid"
                model: form.page.select_net_grid
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(Math.max(count, 1), 5) * (Theme.rowHeight + 8)
            }
            Text {
                text: "本温室类型没有可选的拉网"
                visible: picker.count === 0
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                color: Theme.muted
            }
            RowLayout {
                spacing: 14
                Layout.fillWidth: true

                ActionButton {
                    control: form.page.btn_selected
                    imageSequence: "1"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ActionButton {
                    control: form.page.btn_cancel_select
                    imageSequence: "2"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.AddControl

AddControlView {
    id: view

    objectName: "AddControlView"

    PageFrame {
        title: "临时控制"
        subtitle: view.running ? "临时控制运行中" : "未启动"
        leading: [
            HeaderAction {
                control: view.stop_control
            }
        ]
        trailing: [
            HeaderAction {
                control: view.other_switch
            }
        ]
        bottomBar: [
            // The main action takes what the update button leaves of the bar.
            ActionButton {
                control: view.start_control
                fillsRow: true
            },
            ActionButton {
                control: view.update_control
                imageSequence: "2"
            }
        ]

        Flickable {
            anchors.fill: parent
            contentHeight: page.implicitHeight + 2 * Theme.pad
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: page

                x: Theme.pad
                y: Theme.pad
                width: parent.width - 2 * Theme.pad
                spacing: Theme.gap

                Section {
                    title: "启动与取消条件"
                    Layout.fillWidth: true

                    NumberRow {
                        control: view.on_temperature
                    }
                    NumberRow {
                        control: view.on_wet
                    }
                    NumberRow {
                        control: view.cancel_temperature
                    }
                    NumberRow {
                        control: view.cancel_wet
                    }
                }
                Section {
                    title: "风机与水帘"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: 24
                        rowSpacing: 4
                        Layout.fillWidth: true

                        Repeater {
                            model: view.onOff

                            SwitchRow {
                                required property ToggleValue modelData

                                control: modelData
                            }
                        }
                    }
                    NumberRow {
                        control: view.once_sencond
                    }
                    NumberRow {
                        control: view.break_second
                    }
                }
                Section {
                    title: "卷膜与遮阳目标位置"
                    Layout.fillWidth: true

                    Repeater {
                        model: view.positions

                        RowLayout {
                            id: device

                            required property var modelData

                            spacing: 16
                            Layout.fillWidth: true

                            SwitchRow {
                                control: device.modelData.toggle
                            }
                            PanelField {
                                control: device.modelData.input
                                Layout.preferredWidth: 160
                            }
                        }
                    }
                }
                Text {
                    text: "关闭的设备不参与临时控制；位置 0 到 10，10 为完全打开。"
                    wrapMode: Text.Wrap
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                    Layout.fillWidth: true
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
    ChoicePanel {
        choices: view.select_input
    }
}

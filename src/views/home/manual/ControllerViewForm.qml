import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Manual

ControllerView {
    id: view

    property int pane: 0

    objectName: "ControllerView"

    PageFrame {
        title: "手动控制"
        subtitle: view.device.lb_serial.text !== "" ? view.device.lb_serial.text + "号分区" : ""
        leading: [
            HeaderAction {
                control: view.return_detail
            },
            HeaderAction {
                control: view.home
            }
        ]
        trailing: [
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.pane === 0 ? view.device.start : (view.water ? view.water.start : view.device.start)
                imageSequence: "3"
            }
        ]

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                PaneTab {
                    objectName: "tab_device"
                    text: "设备控制"
                    current: view.pane === 0
                    Layout.fillWidth: true
                    onPicked: view.pane = 0
                }
                PaneTab {
                    objectName: "tab_water"
                    text: "手动浇水"
                    current: view.pane === 1
                    Layout.fillWidth: true
                    onPicked: {
                        view.showWater();
                        view.pane = 1;
                    }
                }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                StateChip {
                    objectName: "running"
                    text: (view.pane === 0 ? view.device.running : view.water && view.water.running) ? "手动运行中" : "未运行"
                    tone: (view.pane === 0 ? view.device.running : view.water && view.water.running) ? "#00FF00" : Theme.inverse
                }
                Text {
                    text: (view.pane === 0 ? view.device.lb_temperature.text : view.water ? view.water.lb_temperature.text : "") + "   " + (view.pane === 0 ? view.device.lb_wet.text : view.water ? view.water.lb_wet.text : "")
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    color: Theme.text
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "lb_light_value"
                    visible: view.lightShown
                    text: view.pane === 0 ? view.device.lb_light_value.text : view.water ? view.water.lb_light_value.text : ""
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
            }
            Flickable {
                visible: view.pane === 0
                contentHeight: devices.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: devices

                    width: parent.width
                    spacing: Theme.gap

                    Section {
                        title: "开关输出"
                        Layout.fillWidth: true

                        GridLayout {
                            columns: 2
                            columnSpacing: 24
                            rowSpacing: 4
                            Layout.fillWidth: true

                            Repeater {
                                model: view.device.switchers

                                SwitchRow {
                                    required property ToggleValue modelData

                                    control: modelData
                                }
                            }
                        }
                    }
                    Section {
                        title: "扩展输出"
                        Layout.fillWidth: true

                        GridLayout {
                            columns: 2
                            columnSpacing: 24
                            rowSpacing: 4
                            Layout.fillWidth: true

                            Repeater {
                                model: view.device.waters

                                SwitchRow {
                                    required property ToggleValue modelData

                                    control: modelData
                                }
                            }
                        }
                    }
                }
            }
            // Built when the watering tab is first shown.
            WaterPane {
                water: view.water
                visible: view.pane === 1
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

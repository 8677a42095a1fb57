import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Irrigation

WaterJobView {
    id: view

    objectName: "WaterJobView"

    PageFrame {
        title: "浇水任务"
        leading: [
            HeaderAction {
                control: view.btn_return
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.byTime.button4
                imageSequence: "2"
                visible: view.pane === 0
            },
            ActionButton {
                control: view.byTime.button3
                imageSequence: "3"
                visible: view.pane === 0
            },
            ActionButton {
                control: view.byRule.save
                imageSequence: "3"
                visible: view.pane === 1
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
                    objectName: view.tab_time.name
                    text: view.tab_time.label
                    current: view.pane === 0
                    Layout.fillWidth: true
                    onPicked: view.tab_time.trigger()
                }
                PaneTab {
                    objectName: view.tab_rule.name
                    text: view.tab_rule.label
                    current: view.pane === 1
                    Layout.fillWidth: true
                    onPicked: view.tab_rule.trigger()
                }
            }
            Flickable {
                visible: view.pane === 0
                clip: true
                contentHeight: timePage.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: timePage

                    width: parent.width
                    spacing: Theme.gap

                    Section {
                        title: "浇水设备"
                        Layout.fillWidth: true

                        GridLayout {
                            columns: 2
                            columnSpacing: Theme.gap
                            Layout.fillWidth: true

                            Repeater {
                                model: view.byTime.waters

                                RadioRow {
                                    required property var modelData

                                    control: modelData
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                    DateList {
                        control: view.byTime.date_list
                        Layout.fillWidth: true
                        Layout.maximumWidth: timePage.width
                    }
                    Section {
                        title: "当日任务"
                        Layout.fillWidth: true

                        Text {
                            objectName: view.byTime.lb_selection.name
                            text: view.byTime.lb_selection.text
                            font.family: Theme.font
                            font.pixelSize: Theme.fontBody
                            color: Theme.muted
                            Layout.fillWidth: true
                        }
                        TextRowList {
                            id: grid

                            objectName: "datagrid1"
                            model: view.byTime.datagrid1
                            interactive: false
                            implicitHeight: contentHeight
                            Layout.fillWidth: true
                        }
                        Text {
                            visible: grid.count === 0
                            text: "这一天没有浇水任务"
                            font.family: Theme.font
                            font.pixelSize: Theme.fontBody
                            color: Theme.muted
                        }
                    }
                    Section {
                        title: "添加任务"
                        Layout.fillWidth: true

                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true

                            TimeRow {
                                control: view.byTime.begin
                            }
                            ActionButton {
                                control: view.byTime.complete_begin
                                imageSequence: "1"
                                width: 120
                            }
                        }
                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true

                            TimeRow {
                                control: view.byTime.end
                            }
                            ActionButton {
                                control: view.byTime.complete_end
                                imageSequence: "1"
                                width: 120
                            }
                        }
                    }
                    Section {
                        title: "当日任务操作"
                        Layout.fillWidth: true

                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true

                            ActionButton {
                                control: view.byTime.button5
                                imageSequence: "1"
                                Layout.fillWidth: true
                            }
                            ActionButton {
                                control: view.byTime.button6
                                imageSequence: "2"
                                Layout.fillWidth: true
                            }
                        }
                    }
                    Section {
                        title: "周期拷贝"
                        Layout.fillWidth: true

                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true

                            InputRow {
                                control: view.byTime.days
                                Layout.fillWidth: true
                            }
                            InputRow {
                                control: view.byTime.times
                                Layout.fillWidth: true
                            }
                        }
                        ActionButton {
                            control: view.byTime.button7
                            imageSequence: "1"
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Flickable {
                visible: view.pane === 1
                clip: true
                contentHeight: rulePage.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: rulePage

                    width: parent.width
                    spacing: Theme.gap

                    Section {
                        title: "土壤传感器"
                        Layout.fillWidth: true

                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true

                            RadioRow {
                                control: view.byRule.sensor1
                                Layout.fillWidth: true
                            }
                            RadioRow {
                                control: view.byRule.sensor2
                                Layout.fillWidth: true
                            }
                            RadioRow {
                                control: view.byRule.sensor3
                                Layout.fillWidth: true
                            }
                        }
                    }
                    Section {
                        title: "浇水条件"
                        Layout.fillWidth: true

                        NumberRow {
                            control: view.byRule.wet
                        }
                        NumberRow {
                            control: view.byRule.duration
                        }
                    }
                    Section {
                        title: "浇水阀门"
                        Layout.fillWidth: true

                        GridLayout {
                            columns: 2
                            columnSpacing: Theme.gap
                            Layout.fillWidth: true

                            Repeater {
                                model: view.byRule.waters

                                CheckRow {
                                    required property var modelData

                                    control: modelData
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

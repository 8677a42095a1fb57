import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Warning

ConstraintView {
    id: view

    objectName: "ConstraintView"

    PageFrame {
        title: "保护选项"
        leading: [
            HeaderAction {
                control: view.return_button
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.save_button
                imageSequence: "1"
                height: Theme.touch
            }
        ]

        Flickable {
            anchors.fill: parent
            contentHeight: page.implicitHeight + 2 * Theme.pad
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: page

                x: Theme.pad
                y: Theme.pad
                width: parent.width - 2 * Theme.pad
                spacing: Theme.gap

                Section {
                    title: "总开关"
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.enable
                    }
                }
                Section {
                    title: "下雨时外网"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.rain_outnet_option1
                        }
                        CheckRow {
                            control: view.rain_outnet_option2
                        }
                    }
                }
                Section {
                    title: "下雨时天窗"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.rain_skywin_option1
                        }
                        CheckRow {
                            control: view.rain_skywin_option2
                        }
                    }
                }
                Section {
                    title: "下雨时关闭风机"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.rain_close_fan_option1
                        }
                        CheckRow {
                            control: view.rain_close_fan_option2
                        }
                    }
                }
                Section {
                    title: "风机与侧窗"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.fans_sidewin_option1
                        }
                        CheckRow {
                            control: view.fans_sidewin_option2
                        }
                    }
                }
                Section {
                    title: "风机与天窗"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.fans_skywin_option1
                        }
                        CheckRow {
                            control: view.fans_skywin_option2
                        }
                    }
                }
                Section {
                    title: "侧窗与天窗"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.sidewin_skywin_option1
                        }
                        CheckRow {
                            control: view.sidewin_skywin_option2
                        }
                    }
                }
                Section {
                    title: "外网抗风"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.wind_outnet_option1
                        }
                        CheckRow {
                            control: view.wind_outnet_option2
                        }
                    }
                    NumberRow {
                        control: view.outnet_maxwindspeed
                    }
                    NumberRow {
                        control: view.outnet_minwindspeed
                    }
                }
                Section {
                    title: "天窗(或外侧窗)抗风"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.wind_skywin_option1
                        }
                        CheckRow {
                            control: view.wind_skywin_option2
                        }
                    }
                    NumberRow {
                        control: view.skywin_maxwindspeed
                    }
                    NumberRow {
                        control: view.skywin_minwindspeed
                    }
                }
                Section {
                    title: "侧窗抗风"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        CheckRow {
                            control: view.wind_sidewin_option1
                        }
                        CheckRow {
                            control: view.wind_sidewin_option2
                        }
                    }
                    NumberRow {
                        control: view.sidewin_maxwindspeed
                    }
                    NumberRow {
                        control: view.sidewin_minwindspeed
                    }
                }
                Section {
                    title: "约束警告"
                    Layout.fillWidth: true

                    NumberRow {
                        control: view.period
                    }
                }
                Section {
                    title: "加湿间歇运行"
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.break_wet
                    }
                    NumberRow {
                        control: view.addwet_time
                    }
                    NumberRow {
                        control: view.break_wettime
                    }
                }
                Section {
                    title: "风机间歇运行"
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.break_fan
                    }
                    NumberRow {
                        control: view.addfan_time
                    }
                    NumberRow {
                        control: view.breakfan_time
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Warning

ConstraintWSView {
    id: view

    objectName: "ConstraintWSView"

    PageFrame {
        title: "气象站约束"
        bottomBar: [
            ActionButton {
                control: view.btn_add
                imageSequence: "1"
                height: Theme.touch
            },
            ActionButton {
                control: view.btn_update
                imageSequence: "3"
                height: Theme.touch
            },
            ActionButton {
                control: view.btn_delete
                imageSequence: "2"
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
                    title: "气象站规则"
                    Layout.fillWidth: true

                    RuleList {
                        objectName: "data_grid"
                        rows: view.data_grid
                        captions: ["条件", "最大风速", "回撤风速", "设备状态"]
                        untitled: "条件未设定"
                        empty: "尚未设定气象站规则"
                    }
                }
                Section {
                    title: "气象条件"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        RadioRow {
                            control: view.rain_snow
                        }
                        RadioRow {
                            control: view.wind_speed
                        }
                    }
                    NumberRow {
                        control: view.max_value
                    }
                    NumberRow {
                        control: view.min_value
                    }
                }
                Section {
                    title: "设备状态"
                    Layout.fillWidth: true

                    DevicePatternGrid {
                        editor: view.switchs
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
    ChoicePanel {
        choices: view.input_panel
    }
}

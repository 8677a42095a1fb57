import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

MultiLightSunsetSetupView {
    id: view

    objectName: "MultiLightSunsetSetupView"

    EditorPage {
        title: "补光基本设定"
        back: view.btn_cancel
        trailing: [
            HeaderAction {
                control: view.try_umol
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_cancel
                imageSequence: "2"
            },
            ActionButton {
                control: view.btn_sure
                imageSequence: "1"
            }
        ]

        Section {
            title: "共同设定"
            Layout.fillWidth: true

            TimeFields {
                caption: "开始时间"
                hour: view.in_hour
                minute: view.in_minute
            }
            NumberRow {
                control: view.light_break_seconds
            }
            NumberRow {
                control: view.max_minute
            }
            NumberRow {
                control: view.min_light
            }
            CheckRow {
                control: view.isCancelBy2DaysLight
            }
            NumberRow {
                control: view.two_days_light
            }
        }
        Section {
            title: "补光组设定"
            Layout.fillWidth: true

            GroupChoice {
                picker: view.picker
            }
            NumberRow {
                control: view.light_intensity
            }
            RadioRow {
                control: view.byMol
            }
            NumberRow {
                control: view.light_umol
            }
            RadioRow {
                control: view.byTime
            }
            NumberRow {
                control: view.minute
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                ActionButton {
                    control: view.btn_del
                    imageSequence: "2"
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: view.btn_save
                    imageSequence: "3"
                    Layout.fillWidth: true
                }
            }
        }
        Section {
            title: "各组补光"
            Layout.fillWidth: true

            ListTable {
                listName: "grid_lights"
                rows: view.grid_lights
                captions: ["补光组", "光照强度", "结束条件"]
                empty: "还没有补光组"
            }
        }
    }
    GroupPickerPanel {
        picker: view.picker
    }
    CalculatorCard {
        calculator: view.mol_group
    }
    NumberPad {
        keypad: view.number_input
    }
}

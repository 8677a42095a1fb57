import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

SunsetSetupView {
    id: view

    objectName: "SunsetSetupView"

    EditorPage {
        title: "日落补光设定"
        back: view.btn_back
        bottomBar: [
            ActionButton {
                control: view.btn_save
                imageSequence: "1"
            }
        ]

        Section {
            title: "方式"
            Layout.fillWidth: true

            CheckRow {
                control: view.cbx_enable_sunset
            }
            CheckRow {
                control: view.cbx_by_sunset
            }
            CheckRow {
                control: view.cbx_by_time
            }
            CheckRow {
                control: view.cbx_light_low
            }
        }
        Section {
            title: "补光时间"
            Layout.fillWidth: true

            TimeFields {
                caption: "时间"
                hour: view.in_hour
                minute: view.in_minute
                second: view.in_second
            }
            ActionButton {
                control: view.btn_complete
                imageSequence: "3"
                Layout.fillWidth: true
            }
            NumberRow {
                control: view.max_minute
            }
        }
        Section {
            title: "光照"
            Layout.fillWidth: true

            NumberRow {
                control: view.in_min_lux
            }
            NumberRow {
                control: view.in_min_mol
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                ActionButton {
                    control: view.btn_try_tlight
                    imageSequence: "3"
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: view.btn_inquiry_today_tlight
                    imageSequence: "3"
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                objectName: "select_sum_group"
                visible: view.select_sum_group
                spacing: Theme.gap
                Layout.fillWidth: true

                LabelReading {
                    control: view.sum_umol
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: view.btn_close_sum
                    imageSequence: "2"
                }
            }
        }
    }
    CalculatorCard {
        calculator: view.mol_group
    }
    NumberPad {
        keypad: view.number_input
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

DailySetupView {
    id: view

    objectName: "DailySetupView"

    EditorPage {
        title: "白天补光设定"
        back: view.btn_back
        bottomBar: [
            ActionButton {
                control: view.btn_save_back
                imageSequence: "1"
            }
        ]

        Section {
            title: "方式"
            Layout.fillWidth: true

            CheckRow {
                control: view.cbx_enable_daily
            }
            CheckRow {
                control: view.addLightByAir
            }
            CheckRow {
                control: view.addLightByLux
            }
            CheckRow {
                control: view.closeWhenShade
            }
        }
        Section {
            title: "气象站光照"
            Layout.fillWidth: true

            NumberRow {
                control: view.air_min_lux
            }
            NumberRow {
                control: view.air_max_lux
            }
        }
        Section {
            title: "室内光照"
            Layout.fillWidth: true

            NumberRow {
                control: view.min_light
            }
            NumberRow {
                control: view.max_light
            }
            NumberRow {
                control: view.swith_delay_minute
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

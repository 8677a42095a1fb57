import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.HomeLight

LightLimitSetupView {
    id: view

    objectName: "LightLimitSetupView"

    EditorPage {
        title: "光照限制条件"
        back: view.button2
        bottomBar: [
            ActionButton {
                control: view.button1
                imageSequence: "1"
            }
        ]

        Section {
            title: "参与控制"
            Layout.fillWidth: true

            CheckRow {
                control: view.light_enable
            }
            CheckRow {
                control: view.net01_enable
            }
            CheckRow {
                control: view.net02_enable
            }
        }
        Section {
            title: "光照规则驱动的网"
            Layout.fillWidth: true

            RadioRow {
                control: view.net01_controltype
            }
            RadioRow {
                control: view.net02_controltype
            }
        }
        Section {
            title: "外网"
            Layout.fillWidth: true

            CheckRow {
                control: view.net02_rain
            }
            NumberRow {
                control: view.net02_max_wind
            }
            NumberRow {
                control: view.net02_min_wind
            }
        }
        Section {
            title: "温度范围"
            Layout.fillWidth: true

            NumberRow {
                control: view.start_temp
            }
            NumberRow {
                control: view.end_temp
            }
            Text {
                objectName: "constraint_desc"
                text: view.constraint_desc.text
                wrapMode: Text.Wrap
                color: Theme.muted
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                Layout.fillWidth: true
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

LightPeriodView {
    id: view

    objectName: "LightPeriodView"

    EditorPage {
        title: "光周期补光设定"
        back: view.btn_cancel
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

            NumberRow {
                control: view.min_light
            }
        }
        Section {
            title: "补光组设定"
            Layout.fillWidth: true

            GroupChoice {
                picker: view.picker
            }
            NumberRow {
                control: view.light_hour
            }
            NumberRow {
                control: view.light_minute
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
            title: "各组光周期"
            Layout.fillWidth: true

            ListTable {
                listName: "grid_lights"
                rows: view.grid_lights
                captions: ["补光组", "时长"]
                empty: "还没有补光组"
            }
        }
    }
    GroupPickerPanel {
        picker: view.picker
    }
    NumberPad {
        keypad: view.number_input
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.HomeLight

LightRuleSetupView {
    id: view

    objectName: "LightRuleSetupView"

    EditorPage {
        title: view.lb_title.text
        back: view.button2
        bottomBar: [
            ActionButton {
                control: view.button1
                imageSequence: "1"
            }
        ]

        Section {
            title: "开始时间"
            Layout.fillWidth: true

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                PanelField {
                    control: view.begin_hour
                    Layout.fillWidth: true
                }
                Text {
                    text: ":"
                    font.pixelSize: Theme.fontBody
                }
                PanelField {
                    control: view.begin_minute
                    Layout.fillWidth: true
                }
                Text {
                    text: ":"
                    font.pixelSize: Theme.fontBody
                }
                PanelField {
                    control: view.begin_second
                    Layout.fillWidth: true
                }
            }
            ActionButton {
                control: view.complete_time
                imageSequence: "3"
                Layout.fillWidth: true
            }
        }
        Section {
            title: "光照"
            Layout.fillWidth: true

            NumberRow {
                control: view.start_light
            }
            NumberRow {
                control: view.end_light
            }
            NumberRow {
                control: view.cancel_light
            }
            NumberRow {
                control: view.delay
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

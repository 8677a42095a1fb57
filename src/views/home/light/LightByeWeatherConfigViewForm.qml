import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.HomeLight

LightByeWeatherConfigView {
    id: view

    objectName: "LightByeWeatherConfigView"

    EditorPage {
        title: view.lb_title.text
        back: view.back
        scroll: view.v_position
        bottomBar: [
            ActionButton {
                control: view.btn_submit
                imageSequence: "1"
            }
        ]

        Section {
            title: "有效时段"
            Layout.fillWidth: true

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                Text {
                    text: "开始"
                    color: Theme.text
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    Layout.fillWidth: true
                }
                PanelField {
                    control: view.start_hour
                    Layout.preferredWidth: 110
                }
                Text {
                    text: ":"
                    font.pixelSize: Theme.fontBody
                }
                PanelField {
                    control: view.start_minute
                    Layout.preferredWidth: 110
                }
            }
            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                Text {
                    text: "截止"
                    color: Theme.text
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    Layout.fillWidth: true
                }
                PanelField {
                    control: view.end_hour
                    Layout.preferredWidth: 110
                }
                Text {
                    text: ":"
                    font.pixelSize: Theme.fontBody
                }
                PanelField {
                    control: view.end_minute
                    Layout.preferredWidth: 110
                }
            }
        }
        ShadingRulesCard {
            view: view
        }
    }
    NumberPad {
        keypad: view.number_input
    }
    ChoicePanel {
        choices: view.input_panel
    }
}

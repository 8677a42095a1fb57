import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Climate

FrequencySetupView {
    id: view

    objectName: "FrequencySetupView"

    PageFrame {
        title: view.lb_title.text
        leading: [
            HeaderAction {
                control: view.button2
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.button1
                imageSequence: "1"
                height: Theme.touch
            },
            ActionButton {
                control: view.button2
                imageSequence: "2"
                height: Theme.touch
            }
        ]

        Flickable {
            anchors.fill: parent
            contentHeight: page.implicitHeight + 2 * Theme.pad
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: page

                x: Theme.pad
                y: Theme.pad
                width: parent.width - 2 * Theme.pad
                spacing: Theme.gap

                Section {
                    title: "变频控制"
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.frequency_enabled
                    }
                    RowLayout {
                        spacing: 40
                        Layout.fillWidth: true

                        Text {
                            text: "调节方向"
                            font.family: Theme.font
                            font.pixelSize: Theme.fontBody
                            color: Theme.text
                            Layout.fillWidth: true
                        }
                        RadioRow {
                            control: view.positive
                        }
                        RadioRow {
                            control: view.negative
                        }
                    }
                    NumberRow {
                        control: view.frequency_target
                    }
                    NumberRow {
                        control: view.frequency_start
                    }
                    NumberRow {
                        control: view.frequency_stop
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

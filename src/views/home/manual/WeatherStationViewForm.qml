import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Manual

WeatherStationView {
    id: view

    objectName: "WeatherStationView"

    PageFrame {
        title: "气象站设置"
        leading: [
            HeaderAction {
                control: view.return_button
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.save_button
                imageSequence: "1"
            }
        ]

        ColumnLayout {
            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            Section {
                title: "降雨"
                Layout.fillWidth: true

                NumberRow {
                    control: view.rain_delay_time
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Energy

EnergyStationView {
    id: view

    objectName: "EnergyStationView"

    PageFrame {
        title: "能源站设置"
        leading: [
            HeaderAction {
                control: view.btn_back
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_save
                imageSequence: "1"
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
                    title: "运行开关"
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.energy_enabled
                    }
                }
                Section {
                    title: "运行方向"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 40

                        RadioRow {
                            control: view.positive
                        }
                        RadioRow {
                            control: view.negative
                        }
                    }
                }
                Section {
                    title: "每日运行时段"
                    Layout.fillWidth: true

                    TimeRow {
                        control: view.start
                    }
                    TimeRow {
                        control: view.stop
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.time_input
    }
}

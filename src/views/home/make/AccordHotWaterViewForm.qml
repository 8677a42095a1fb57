import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Make

AccordHotWaterView {
    id: view

    objectName: "AccordHotWaterView"

    PageFrame {
        title: "主动蓄放热系统配置"
        leading: [
            HeaderAction {
                control: view.btn_back
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.true_choose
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
                    title: "系统开关"
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.enable_watercycle
                    }
                }
                Section {
                    title: "蓄热"
                    Layout.fillWidth: true

                    NumberRow {
                        control: view.max_radiation
                    }
                    NumberRow {
                        control: view.check_backwater_delay
                    }
                    NumberRow {
                        control: view.check_stop_delay
                    }
                }
                Section {
                    title: "放热"
                    Layout.fillWidth: true

                    NumberRow {
                        control: view.min_radiation
                    }
                    NumberRow {
                        control: view.min_temp
                    }
                    NumberRow {
                        control: view.diff_temp
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

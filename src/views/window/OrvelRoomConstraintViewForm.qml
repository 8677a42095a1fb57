import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Window

OrvelRoomConstraintView {
    id: view

    objectName: "OrvelRoomConstraintView"

    PageFrame {
        title: "本地报警设置"
        leading: [
            HeaderAction {
                control: view.bt_back
            }
        ]
        trailing: [
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.bt_save
                imageSequence: "1"
            }
        ]

        ColumnLayout {
            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            Section {
                title: view.lb_zone.text
                Layout.fillWidth: true

                CheckRow {
                    control: view.enable_status
                }
                Text {
                    text: "超过上限显示红色，低于下限显示黄色；留空表示不限。"
                    wrapMode: Text.Wrap
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                    Layout.fillWidth: true
                }
            }
            Section {
                title: "温度、湿度、光照"
                Layout.fillWidth: true

                Repeater {
                    model: [view.temp_high, view.temp_low, view.wet_high, view.wet_low, view.light_high, view.light_low]

                    NumberRow {
                        required property NumberInput modelData

                        control: modelData
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

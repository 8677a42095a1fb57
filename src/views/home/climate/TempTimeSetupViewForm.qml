import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Climate

TempTimeSetupView {
    id: view

    objectName: "TempTimeSetupView"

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

        ColumnLayout {
            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            Section {
                title: "新时间点"
                Layout.fillWidth: true

                TimeRow {
                    control: view.begin
                }
                ActionButton {
                    control: view.bt_complete
                    imageSequence: "3"
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredWidth: 240
                }
                Text {
                    text: "时间点按开始时间排列，新的时间点的结束时间为 00:00:00。"
                    wrapMode: Text.Wrap
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                    Layout.fillWidth: true
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

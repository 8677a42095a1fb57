import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.HomeLight

WSTimeConfigView {
    id: view

    objectName: "WSTimeConfigView"

    EditorPage {
        title: "遮阳时间表"
        back: view.back
        bottomBar: [
            ActionButton {
                control: view.button4
                imageSequence: "2"
            },
            ActionButton {
                control: view.button3
                imageSequence: "1"
            }
        ]

        Section {
            title: "新时间"
            Layout.fillWidth: true

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                Text {
                    text: "开始时间"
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
            ActionButton {
                control: view.button2
                imageSequence: "3"
                Layout.fillWidth: true
            }
        }
        Section {
            title: "时间表"
            Layout.fillWidth: true

            ListTable {
                listName: "datagrid1"
                rows: view.datagrid1
                captions: ["序号", "开始时间"]
                empty: "还没有时间"
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

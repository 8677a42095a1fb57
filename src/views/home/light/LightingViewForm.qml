import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.HomeLight

LightingView {
    id: view

    objectName: "LightingView"

    EditorPage {
        title: "光照规则"
        back: view.btn_return
        trailing: [
            HeaderAction {
                control: view.button1
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.button4
                imageSequence: "2"
            },
            ActionButton {
                control: view.button3
                imageSequence: "3"
            },
            ActionButton {
                control: view.button2
                imageSequence: "1"
            }
        ]

        Flow {
            spacing: 14
            Layout.fillWidth: true

            StateChip {
                objectName: "lb_open_status"
                text: view.lb_open_status.text
                tone: view.lb_open_status.color
            }
            StateChip {
                objectName: "lb_innet_usable"
                text: view.lb_innet_usable.text
                tone: view.lb_innet_usable.color
            }
            StateChip {
                objectName: "lb_outnet_usable"
                text: view.lb_outnet_usable.text
                tone: view.lb_outnet_usable.color
            }
        }
        Section {
            title: "当前规则"
            Layout.fillWidth: true

            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: 18
                Layout.fillWidth: true

                LabelReading {
                    control: view.tempRange
                    large: false
                    Layout.fillWidth: true
                }
                LabelReading {
                    control: view.delaySecond
                    large: false
                    Layout.fillWidth: true
                }
                LabelReading {
                    control: view.lightRange
                    large: false
                    Layout.fillWidth: true
                }
                LabelReading {
                    control: view.lightCancel
                    large: false
                    Layout.fillWidth: true
                }
            }
        }
        Section {
            title: "光照规则组（点选查看）"
            Layout.fillWidth: true

            ListTable {
                listName: "datagrid1"
                rows: view.datagrid1
                captions: ["序号", "开始时间", "结束时间"]
                empty: "还没有规则组"
            }
        }
    }
}

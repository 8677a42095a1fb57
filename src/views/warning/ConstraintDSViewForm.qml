import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Warning

ConstraintDSView {
    id: view

    objectName: "ConstraintDSView"

    PageFrame {
        title: "设备互锁"
        bottomBar: [
            ActionButton {
                control: view.btn_add
                imageSequence: "1"
                height: Theme.touch
            },
            ActionButton {
                control: view.btn_update
                imageSequence: "3"
                height: Theme.touch
            },
            ActionButton {
                control: view.btn_delete
                imageSequence: "2"
                height: Theme.touch
            }
        ]

        Flickable {
            anchors.fill: parent
            contentHeight: page.implicitHeight + 2 * Theme.pad
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: page

                x: Theme.pad
                y: Theme.pad
                width: parent.width - 2 * Theme.pad
                spacing: Theme.gap

                Section {
                    title: "互锁规则"
                    Layout.fillWidth: true

                    RuleList {
                        objectName: "data_grid"
                        rows: view.data_grid
                        captions: ["名称", "条件状态", "控制状态"]
                        untitled: "未命名"
                        empty: "尚未设定互锁规则"
                    }
                }
                Section {
                    Layout.fillWidth: true

                    InputRow {
                        control: view.cond_name
                        placeholder: "如：开天窗时关闭风机"
                        Layout.fillWidth: true
                    }
                }
                Section {
                    title: "条件状态：以下设备处于此状态时"
                    Layout.fillWidth: true

                    DevicePatternGrid {
                        editor: view.switchs
                    }
                }
                Section {
                    title: "控制状态：强制以下设备为此状态"
                    Layout.fillWidth: true

                    DevicePatternGrid {
                        editor: view.ctrlSwitchs
                    }
                }
            }
        }
    }
    ChoicePanel {
        choices: view.input_panel
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.TriggerJob

TriggerJobConfigView {
    id: view

    objectName: "TriggerJobConfigView"

    PageFrame {
        title: "条件任务"
        leading: [
            HeaderAction {
                control: view.btn_return
            }
        ]
        trailing: [
            HeaderAction {
                control: view.btn_refresh
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_addnew
                imageSequence: "3"
            },
            ActionButton {
                control: view.btn_edit
                imageSequence: "1"
                enabled: view.jobgrid.selected >= 0
            },
            ActionButton {
                control: view.btn_inquire
                imageSequence: "1"
                enabled: view.jobgrid.selected >= 0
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
                    title: "任务列表"
                    Layout.fillWidth: true

                    ListTable {
                        rows: view.jobgrid
                        listName: "jobgrid"
                        captions: ["编号", "名称", "有效性", "运行状态"]
                        widths: [2, 4, 2, 3]
                        empty: "还没有条件任务，点“新增”添加"
                    }
                    Text {
                        objectName: view.lb_state.name
                        visible: text !== ""
                        text: view.lb_state.text
                        font.family: Theme.font
                        font.pixelSize: Theme.fontSmall
                        color: Theme.muted
                    }
                }
                Section {
                    title: "选中的任务"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        ActionButton {
                            control: view.bt_stop
                            imageSequence: "2"
                            Layout.fillWidth: true
                        }
                        ActionButton {
                            control: view.bt_reset
                            imageSequence: "1"
                            Layout.fillWidth: true
                        }
                    }
                    ActionButton {
                        control: view.bt_cancel
                        imageSequence: "2"
                        Layout.fillWidth: true
                    }
                    Text {
                        text: "停止和重置立即发送到控制器；新增、修改和删除在“保存并生效”之后才提交。"
                        wrapMode: Text.Wrap
                        font.family: Theme.font
                        font.pixelSize: Theme.fontSmall
                        color: Theme.muted
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}

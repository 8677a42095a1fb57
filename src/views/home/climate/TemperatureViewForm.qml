import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Climate

TemperatureView {
    id: view

    objectName: "TemperatureView"

    PageFrame {
        // Nothing beneath the rule pop-up takes a tap.
        enabled: !view.ruleOpen
        title: view.lb_title.text
        leading: [
            HeaderAction {
                control: view.btn_back
            }
        ]
        trailing: [
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_setup
                imageSequence: "1"
                height: Theme.touch
            },
            ActionButton {
                control: view.btn_frequency
                imageSequence: "2"
                height: Theme.touch
            }
        ]

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap

            RowLayout {
                spacing: 14
                Layout.fillWidth: true

                ActionButton {
                    control: view.btn_addtm
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ActionButton {
                    control: view.btn_copytm
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ActionButton {
                    control: view.btn_deltm
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
            ColumnHeads {
                texts: ["序号", "开始时间", "结束时间"]
                Layout.fillWidth: true
            }
            TextRowList {
                objectName: "time_datagrid"
                model: view.time_datagrid
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 3 * Theme.rowHeight
            }
            Section {
                title: "选中时间点的温度配置"
                visible: ruleList.count > 0
                Layout.fillWidth: true

                ColumnHeads {
                    texts: ["温度", "回撤温度", "湿度", "回撤湿度"]
                    Layout.fillWidth: true
                }
                TextRowList {
                    id: ruleList

                    objectName: "ruleData"
                    model: view.ruleData
                    interactive: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(count, 3) * (Theme.rowHeight + 8)
                }
            }
            Text {
                text: "每个时间点从其开始时间执行到下一个时间点开始；请确保有 00:00:00 的时间点。"
                wrapMode: Text.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                color: Theme.muted
                Layout.fillWidth: true
            }
        }
    }
    // The rule pop-up, made anew for each point it is opened on.
    Repeater {
        model: view.ruleOpen ? [view.ruleDetail] : []

        TempRuleDetailForm {
            required property TempRuleDetailView modelData

            detail: modelData
            anchors.fill: parent
        }
    }
}

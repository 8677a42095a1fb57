import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Map

ReportFormsView {
    id: view

    objectName: "ReportFormsView"

    PageFrame {
        title: view.lb_title.text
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

        ColumnLayout {
            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            Section {
                title: "选择报表"
                Layout.fillWidth: true

                ActionButton {
                    control: view.bt_daily
                    imageSequence: "1"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140
                }
                Text {
                    text: "某一天的温度、湿度、光照与土壤记录，可放大查看、导出和打印。"
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
                ActionButton {
                    control: view.bt_monthly
                    imageSequence: "1"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140
                }
                Text {
                    text: "某一月每天的早上、白天、夜晚平均温度，光总量与最高、最低温度。"
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
            }
        }
    }
}

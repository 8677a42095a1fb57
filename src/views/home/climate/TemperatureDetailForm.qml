import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Climate

// The temperature entries of a time point with their device states.
Flickable {
    id: flick

    required property TemperatureDetailView page

    objectName: "temp_detial"
    contentHeight: column.implicitHeight + 2 * Theme.pad
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column

        x: Theme.pad
        y: Theme.pad
        width: flick.width - 2 * Theme.pad
        spacing: Theme.gap

        Section {
            title: "温度配置（按温度从低到高）"
            Layout.fillWidth: true

            ColumnHeads {
                texts: ["温度", "回撤温度", "湿度", "回撤湿度"]
                Layout.fillWidth: true
            }
            TextRowList {
                id: entries

                objectName: "datagrid2"
                model: flick.page.datagrid2
                interactive: false
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(count, 1) * (Theme.rowHeight + 8)
            }
        }
        Section {
            title: "设定值"
            Layout.fillWidth: true

            NumberRow {
                control: flick.page.temp_value
            }
            NumberRow {
                control: flick.page.temp_cancel
            }
            NumberRow {
                control: flick.page.wet_value
            }
            NumberRow {
                control: flick.page.wet_cancel
            }
        }
        Section {
            title: "设备状态"
            Layout.fillWidth: true

            DevicePatternGrid {
                editor: flick.page.devices
            }
        }
    }
}

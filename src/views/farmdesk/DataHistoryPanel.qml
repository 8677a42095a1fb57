import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.FarmDesk

// One day of the picked zone: the chart of the ticked quantities and every record.
Rectangle {
    id: panel

    required property DataHistoryGroup group
    readonly property var columns: ["时间", "温度 ℃", "湿度 %", "CO2 ppm", "光照 lux", "NH3 ppm", "H2S ppm"]

    objectName: "history"
    visible: group.visible
    color: Theme.ground

    MouseArea {
        anchors.fill: parent
    }
    RowLayout {
        id: tools

        x: 20
        y: 16
        width: parent.width - 40
        spacing: 16

        InputRow {
            control: panel.group.tx_end_date
            iconName: "calendar"
            placeholder: "YYYYMMDD"
            Layout.preferredWidth: 420
        }
        Repeater {
            model: panel.group.linechart1.boxes

            CheckRow {
                required property var modelData

                control: modelData
            }
        }
        Item {
            Layout.fillWidth: true
        }
        ActionButton {
            control: panel.group.btn_inquiry
            imageSequence: "1"
        }
        ActionButton {
            control: panel.group.btn_download
            imageSequence: "2"
        }
        ActionButton {
            control: panel.group.btn_close
            imageSequence: "2"
        }
    }
    RowLayout {
        x: 20
        y: tools.y + tools.height + 16
        width: parent.width - 40
        height: parent.height - y - 20
        spacing: 20

        Rectangle {
            radius: Theme.radius
            color: Theme.card
            Layout.fillWidth: true
            Layout.fillHeight: true

            HistoryChart {
                objectName: "linechart1"
                anchors.fill: parent
                anchors.margins: 16
                chart: panel.group.linechart1
            }
        }
        Rectangle {
            radius: Theme.radius
            color: Theme.card
            clip: true
            Layout.preferredWidth: 824
            Layout.fillHeight: true

            Row {
                id: heads

                x: 12
                y: 12

                Repeater {
                    model: panel.columns

                    Text {
                        required property var modelData

                        width: 114
                        text: modelData
                        font.family: Theme.font
                        font.pixelSize: 20
                        font.bold: true
                        color: Theme.muted
                    }
                }
            }
            ListView {
                objectName: "datagrid"
                x: 12
                y: heads.y + heads.height + 8
                width: parent.width - 24
                height: parent.height - y - 12
                clip: true
                model: panel.group.datagrid
                boundsBehavior: Flickable.StopAtBounds

                delegate: Row {
                    required property var modelData

                    height: 40

                    Repeater {
                        model: parent.modelData

                        Text {
                            required property var modelData

                            width: 114
                            height: 40
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            font.family: Theme.font
                            font.pixelSize: 20
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Shared
import Tendwell.Views.Farm

FarmView {
    id: view

    objectName: "FarmView"

    PageFrame {
        title: view.titlelabel.text
        subtitle: "环境与气体监测"
        trailing: [
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_config
                imageSequence: "1"
            }
        ]

        Flickable {
            anchors.fill: parent
            contentHeight: content.implicitHeight + 2 * Theme.pad
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: content

                x: Theme.pad
                y: Theme.pad
                width: parent.width - 2 * Theme.pad
                spacing: Theme.gap

                GridLayout {
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap
                    Layout.fillWidth: true

                    Repeater {
                        model: [view.sensor_tempertaure, view.sensor_wet, view.sensor_co2, view.sensor_light, view.sensor_nh4, view.sensor_h2s]

                        SensorCard {
                            required property SensorGroup modelData

                            group: modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                    }
                }
                Section {
                    title: "摄像头云台（暂未接入）"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 4
                        columnSpacing: 12
                        rowSpacing: 12
                        Layout.fillWidth: true

                        Repeater {
                            model: view.pad

                            ActionButton {
                                required property ActionValue modelData

                                control: modelData
                                imageSequence: "2"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }
            }
        }
    }
}

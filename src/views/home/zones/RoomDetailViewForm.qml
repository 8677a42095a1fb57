import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Zones

RoomDetailView {
    id: view

    objectName: "RoomDetailView"

    PageFrame {
        title: view.lb_title.text
        leading: [
            HeaderAction {
                control: view.home
            }
        ]
        trailing: [
            HeaderAction {
                control: view.upd_pwd
            },
            HeaderAction {
                control: view.bt_exit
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

                RowLayout {
                    spacing: 14
                    Layout.fillWidth: true

                    StateChip {
                        objectName: "tx_comm"
                        text: view.tx_comm.text === "" ? "—" : view.tx_comm.text
                        tone: view.tx_comm.color !== "" ? view.tx_comm.color : Theme.inverse
                    }
                    StateChip {
                        objectName: "tx_control"
                        text: view.tx_control.text === "" ? "—" : view.tx_control.text
                        tone: view.tx_control.color !== "" ? view.tx_control.color : Theme.inverse
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                Section {
                    title: "室内环境"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: Theme.gap
                        rowSpacing: 18
                        Layout.fillWidth: true

                        LabelReading {
                            control: view.tx_temperature
                            Layout.fillWidth: true
                        }
                        LabelReading {
                            control: view.tx_wet
                            Layout.fillWidth: true
                        }
                        LabelReading {
                            control: view.tx_light
                            large: false
                            Layout.fillWidth: true
                        }
                        LabelReading {
                            control: view.tx_co2
                            unit: "ppm"
                            large: false
                            Layout.fillWidth: true
                        }
                        LabelReading {
                            control: view.tx_radiation
                            large: false
                            Layout.fillWidth: true
                        }
                        LabelReading {
                            control: view.tx_photosynthesis
                            large: false
                            Layout.fillWidth: true
                        }
                        LabelReading {
                            control: view.tx_watertemp
                            large: false
                            Layout.fillWidth: true
                        }
                        LabelReading {
                            control: view.tx_backwatertemp
                            large: false
                            Layout.fillWidth: true
                        }
                    }
                }
                GridLayout {
                    columns: 3
                    columnSpacing: 14
                    rowSpacing: 14
                    Layout.fillWidth: true

                    Repeater {
                        model: [view.bt_auto, view.bt_manual, view.bt_temporary, view.bt_camera, view.bt_correction, view.bt_history]

                        ActionButton {
                            required property ActionValue modelData

                            control: modelData
                            imageSequence: "2"
                            leftPadding: 12
                            rightPadding: 12
                            font.pixelSize: Theme.fontSmall
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                    }
                }
                Section {
                    title: "执行机构"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: Theme.gap
                        rowSpacing: 18
                        Layout.fillWidth: true

                        Repeater {
                            model: view.drives

                            LabelReading {
                                required property LabelValue modelData

                                control: modelData
                                large: false
                                tappable: modelData.enabled
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
                Section {
                    title: "输出状态"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 4
                        columnSpacing: 10
                        rowSpacing: 10
                        Layout.fillWidth: true

                        Repeater {
                            model: view.indicators

                            Rectangle {
                                required property var modelData
                                required property int index

                                objectName: "indicator" + (index + 1)
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                implicitHeight: 64
                                radius: 14
                                color: modelData.color === "#00FF00" ? Theme.accentSoft : Theme.input
                                border.width: 1
                                border.color: Theme.line

                                Rectangle {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 18
                                    height: 18
                                    radius: 9
                                    color: parent.modelData.color !== "" ? parent.modelData.color : "transparent"
                                    border.width: 1
                                    border.color: "#8A968E"
                                }
                                Text {
                                    x: 38
                                    width: parent.width - 44
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: parent.modelData.caption
                                    elide: Text.ElideRight
                                    font.family: Theme.font
                                    font.pixelSize: 22
                                    color: Theme.text
                                }
                            }
                        }
                    }
                }
                Section {
                    title: "室外气象站"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: Theme.gap
                        rowSpacing: 18
                        Layout.fillWidth: true

                        Repeater {
                            model: [view.tx_air_temp, view.tx_air_wet, view.tx_air_light, view.tx_air_radiation, view.tx_air_photosynthesis, view.tx_wind_speed, view.tx_wind_direction, view.tx_rain, view.tx_rain_amount]

                            LabelReading {
                                required property LabelValue modelData

                                control: modelData
                                large: false
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
                Section {
                    title: "土壤"
                    Layout.fillWidth: true

                    Repeater {
                        model: view.soil

                        ColumnLayout {
                            id: probe

                            required property var modelData
                            required property int index

                            objectName: "probe" + (index + 1)
                            spacing: 4
                            Layout.fillWidth: true

                            Text {
                                text: (probe.index + 1) + "号探头"
                                font.family: Theme.font
                                font.pixelSize: Theme.fontSmall
                                font.bold: true
                                color: Theme.muted
                                Layout.fillWidth: true
                            }
                            GridLayout {
                                columns: 3
                                columnSpacing: Theme.gap
                                rowSpacing: 8
                                Layout.fillWidth: true

                                Reading {
                                    label: "温度"
                                    objectName: "gndtemp" + (probe.index + 1)
                                    value: probe.modelData.gndtemp
                                    tone: probe.modelData.gndtemp_color
                                    unit: "℃"
                                    large: false
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                                Reading {
                                    label: "湿度"
                                    objectName: "gndwet" + (probe.index + 1)
                                    value: probe.modelData.gndwet
                                    tone: probe.modelData.gndwet_color
                                    unit: "%"
                                    large: false
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                                Reading {
                                    label: "电导率"
                                    objectName: "gndec" + (probe.index + 1)
                                    value: probe.modelData.gndec
                                    tone: probe.modelData.gndec_color
                                    large: false
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                                Reading {
                                    label: "盐分"
                                    objectName: "gndsalt" + (probe.index + 1)
                                    value: probe.modelData.gndsalt
                                    tone: probe.modelData.gndsalt_color
                                    large: false
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                                Reading {
                                    label: "溶解固体"
                                    objectName: "gndtds" + (probe.index + 1)
                                    value: probe.modelData.gndtds
                                    tone: probe.modelData.gndtds_color
                                    large: false
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                            }
                        }
                    }
                    Text {
                        visible: view.soil.length === 0
                        text: "暂无土壤数据"
                        color: Theme.muted
                        font.family: Theme.font
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Climate

AutoMenuView {
    id: view

    objectName: "AutoMenuView"

    PageFrame {
        title: view.lb_title.text
        leading: [
            HeaderAction {
                control: view.btn_cancel
            }
        ]
        trailing: [
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_save
                imageSequence: "1"
                height: Theme.touch
            },
            // Keeps the save at the bottom left, where other screens' messages point.
            Item {
                height: 1
                Layout.fillWidth: true
            },
            // Captioned as the server-copy warning names it.
            ActionButton {
                control: view.orvel_funs
                imageSequence: "2"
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
                    title: "自动控制项目"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: 14
                        rowSpacing: 14
                        Layout.fillWidth: true

                        ActionButton {
                            control: view.btn_temperature
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_light
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_add_light
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_triggerjob
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_co2
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_water
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.energy_station
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_voice
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_constraint
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        ActionButton {
                            control: view.btn_hot_circle
                            imageSequence: "3"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                    }
                }
                Section {
                    title: "光照方式"
                    Layout.fillWidth: true

                    CheckRow {
                        control: view.cbx_use_weather_light
                    }
                    CheckRow {
                        control: view.cbx_time_weather_light
                    }
                }
            }
        }
    }
    ConfigCopiesPanel {
        control: view.orvel_panel
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Manual

LimitSwitcherStatusView {
    id: view

    objectName: "LimitSwitcherStatusView"

    PageFrame {
        title: view.title.text
        subtitle: view.timeDriven ? "按时间运行" : "按位置传感器运行"
        leading: [
            HeaderAction {
                control: view.back
            },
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

                Section {
                    title: "行程"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: Theme.gap
                        rowSpacing: 18
                        Layout.fillWidth: true

                        Repeater {
                            model: view.readings

                            LabelReading {
                                required property LabelValue modelData

                                control: modelData
                                large: false
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
                GridLayout {
                    columns: 3
                    columnSpacing: 14
                    rowSpacing: 14
                    Layout.fillWidth: true

                    Repeater {
                        model: view.actions

                        ActionButton {
                            required property ActionValue modelData

                            control: modelData
                            imageSequence: "2"
                            Layout.fillWidth: true
                        }
                    }
                }
                // The four travel resets with what each does, shown together by
                // "更多"; hidden, the grid would still keep their height.
                GridLayout {
                    visible: view.reset_min.visible
                    columns: 2
                    columnSpacing: 14
                    rowSpacing: 14
                    Layout.fillWidth: true

                    Repeater {
                        model: view.advanced

                        ColumnLayout {
                            id: advancedItem

                            required property var modelData
                            readonly property ActionValue button: modelData.button
                            readonly property LabelValue note: modelData.note

                            spacing: 6
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop

                            ActionButton {
                                control: advancedItem.button
                                imageSequence: "2"
                                Layout.fillWidth: true
                            }
                            Text {
                                objectName: advancedItem.note.name
                                visible: advancedItem.note.visible
                                text: advancedItem.note.text
                                wrapMode: Text.Wrap
                                font.family: Theme.font
                                font.pixelSize: Theme.fontSmall
                                color: Theme.muted
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }
                Section {
                    objectName: "time_panel"
                    title: "按时间运行的驱动"
                    visible: view.timeDriven
                    Layout.fillWidth: true

                    NumberRow {
                        control: view.all_sec1
                    }
                    NumberRow {
                        control: view.all_sec2
                    }
                    RowLayout {
                        spacing: 14
                        Layout.fillWidth: true

                        ActionButton {
                            control: view.setup_total_time
                            imageSequence: "3"
                            Layout.fillWidth: true
                        }
                        ActionButton {
                            control: view.set_to_begin
                            imageSequence: "2"
                            Layout.fillWidth: true
                        }
                        ActionButton {
                            control: view.set_to_end
                            imageSequence: "2"
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

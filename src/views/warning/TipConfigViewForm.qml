import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Warning

TipConfigView {
    id: view

    objectName: "TipConfigView"

    PageFrame {
        title: view.lb_title.text
        leading: [
            HeaderAction {
                control: view.btn_cancel
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_save
                imageSequence: "1"
                height: Theme.touch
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
                    title: "检测对象"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 32

                        RadioRow {
                            control: view.type0
                        }
                        RadioRow {
                            control: view.type1
                        }
                        RadioRow {
                            control: view.type2
                        }
                    }
                }
                Section {
                    title: "提醒条件"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 32

                        RadioRow {
                            control: view.condition0
                        }
                        RadioRow {
                            control: view.condition1
                        }
                    }
                    NumberRow {
                        control: view.value
                    }
                }
                Section {
                    title: "提醒时段"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 12
                        Layout.fillWidth: true

                        TimeRow {
                            control: view.begin
                        }
                        ActionButton {
                            control: view.btn_fill_begin
                            imageSequence: "3"
                            Layout.preferredWidth: 110
                            Layout.preferredHeight: Theme.touch
                        }
                    }
                    RowLayout {
                        spacing: 12
                        Layout.fillWidth: true

                        TimeRow {
                            control: view.end
                        }
                        ActionButton {
                            control: view.btn_fill_end
                            imageSequence: "3"
                            Layout.preferredWidth: 110
                            Layout.preferredHeight: Theme.touch
                        }
                    }
                }
                Section {
                    title: "提醒级别"
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 32

                        RadioRow {
                            control: view.level0
                        }
                        RadioRow {
                            control: view.level1
                        }
                        RadioRow {
                            control: view.level2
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

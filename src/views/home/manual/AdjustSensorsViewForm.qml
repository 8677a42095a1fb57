import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Skin
import Tendwell.Views.Manual

AdjustSensorsView {
    id: view

    objectName: "AdjustSensorsView"

    PageFrame {
        title: "传感器校正"
        subtitle: view.lb_title.text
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
        bottomBar: [
            ActionButton {
                control: view.save_point
                imageSequence: "3"
            },
            ActionButton {
                control: view.delete_point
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
                    title: "当前读数"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: Theme.gap
                        rowSpacing: 14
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
                Section {
                    title: "选择传感器"
                    Layout.fillWidth: true

                    GridLayout {
                        columns: 2
                        columnSpacing: Theme.gap
                        Layout.fillWidth: true

                        Repeater {
                            model: view.sensors

                            HouseRadioButtonSkin {
                                required property ToggleValue modelData

                                objectName: modelData.name
                                text: modelData.label
                                checked: modelData.checked
                                visible: modelData.visible
                                onClicked: modelData.click(true)
                            }
                        }
                    }
                }
                Section {
                    title: "校正点"
                    Layout.fillWidth: true

                    // The chosen sensor's pair of column captions over its points, in the
                    // columns of the rows below; the pairs share their place, one shown.
                    Item {
                        id: heads

                        implicitHeight: sensorHead.implicitHeight
                        Layout.fillWidth: true

                        Text {
                            id: sensorHead

                            x: 20
                            width: (heads.width - 72) / 3
                            text: "传感器"
                            font.family: Theme.font
                            font.pixelSize: Theme.fontSmall
                            color: Theme.muted
                        }
                        Repeater {
                            model: view.columns

                            Text {
                                required property LabelValue modelData
                                required property int index

                                objectName: modelData.name
                                // The cells of the rows: a third each after the margins and gaps.
                                width: (parent.width - 72) / 3
                                x: 20 + (index % 2 === 0 ? 1 : 2) * (width + 16)
                                text: modelData.label
                                visible: modelData.visible
                                font.family: Theme.font
                                font.pixelSize: Theme.fontSmall
                                color: Theme.muted
                                horizontalAlignment: Text.AlignRight
                                elide: Text.ElideRight
                            }
                        }
                    }
                    Text {
                        text: "还没有校正点"
                        visible: view.points.length === 0
                        font.family: Theme.font
                        font.pixelSize: Theme.fontSmall
                        color: Theme.muted
                    }
                    Repeater {
                        model: view.points

                        Rectangle {
                            id: point

                            required property LabelValue modelData

                            objectName: modelData.name
                            Layout.fillWidth: true
                            implicitHeight: Theme.touch
                            radius: 14
                            color: modelData.color === "selected" ? Theme.accentSoft : Theme.input
                            border.width: 1
                            border.color: Theme.line

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 20
                                anchors.rightMargin: 20
                                spacing: 16

                                Text {
                                    text: point.modelData.label
                                    font.family: Theme.font
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.muted
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                                Text {
                                    text: point.modelData.text
                                    font.family: Theme.font
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.text
                                    horizontalAlignment: Text.AlignRight
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                                Text {
                                    text: point.modelData.unit
                                    font.family: Theme.font
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.text
                                    horizontalAlignment: Text.AlignRight
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: point.modelData.tap()
                            }
                        }
                    }
                }
                Section {
                    title: "添加或修改校正点"
                    Layout.fillWidth: true

                    NumberRow {
                        control: view.col_value
                    }
                    NumberRow {
                        control: view.cor_value
                    }
                    RowLayout {
                        spacing: Theme.gap

                        HouseRadioButtonSkin {
                            objectName: view.increase.name
                            text: view.increase.label
                            checked: view.increase.checked
                            onClicked: view.increase.click(true)
                        }
                        HouseRadioButtonSkin {
                            objectName: view.decrease.name
                            text: view.decrease.label
                            checked: view.decrease.checked
                            onClicked: view.decrease.click(true)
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

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Warning

TipView {
    id: view

    objectName: "TipView"

    PageFrame {
        title: "提醒设定"
        leading: [
            HeaderAction {
                control: view.btn_back
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_add
                imageSequence: "1"
                height: Theme.touch
            },
            ActionButton {
                control: view.btn_edit
                imageSequence: "3"
                height: Theme.touch
            },
            ActionButton {
                control: view.btn_delete
                imageSequence: "2"
                height: Theme.touch
            }
        ]

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap

            ListView {
                id: list

                objectName: "datagrid1"
                model: view.datagrid1
                clip: true
                spacing: 12
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.fillHeight: true

                delegate: Rectangle {
                    id: row

                    required property int index
                    required property bool selected
                    required property string quantity
                    required property string start_time
                    required property string end_time
                    required property string level
                    required property string symbol
                    required property string value

                    objectName: "datagrid1_row" + index
                    width: ListView.view.width
                    height: 124
                    radius: 16
                    color: row.selected ? Theme.accentSoft : Theme.card
                    border.width: row.selected ? 3 : 1
                    border.color: row.selected ? Theme.accent : Theme.line
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.quantity + row.symbol + row.value + " " + row.level

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 24
                        anchors.rightMargin: 24
                        anchors.topMargin: 12
                        anchors.bottomMargin: 12
                        spacing: 4

                        RowLayout {
                            spacing: 16
                            Layout.fillWidth: true

                            Text {
                                text: row.quantity + " " + row.symbol + " " + row.value
                                font.family: Theme.font
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                                color: Theme.text
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                            }
                            StateChip {
                                text: row.level
                                tone: Theme.inverse
                            }
                        }
                        Text {
                            text: row.start_time + " 至 " + row.end_time
                            font.family: Theme.font
                            font.pixelSize: Theme.fontSmall
                            color: Theme.muted
                            Layout.fillWidth: true
                        }
                    }
                    Tap {
                        onTapped: row.ListView.view.model.choose(row.index)
                    }
                }
                Text {
                    anchors.centerIn: parent
                    visible: list.count === 0
                    text: "尚未设定提醒"
                    color: Theme.muted
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                }
            }
            Section {
                visible: view.detail1.visible
                title: "所选提醒"
                Layout.fillWidth: true

                Text {
                    objectName: "detail1"
                    text: view.detail1.text
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    color: Theme.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "detail2"
                    text: view.detail2.text
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    color: Theme.muted
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}

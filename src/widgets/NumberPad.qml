import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Style

// The numeric keypad of a screen; place it last in the view's layout.
PanelCard {
    id: pad

    required property TextInputNumberputPanel keypad

    objectName: keypad.objectName
    panel: keypad

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            radius: 10
            color: Theme.input
            border.width: 1
            border.color: Theme.line

            Text {
                objectName: "result"
                anchors.fill: parent
                anchors.rightMargin: 16
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: pad.keypad.result
                color: pad.keypad.over ? "#D50000" : "#000000"
                font.family: Theme.font
                font.pixelSize: Theme.fontTitle
            }
        }
        GridLayout {
            columns: 5
            rowSpacing: 6
            columnSpacing: 6
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                // Digits in telephone order, then the point.
                model: pad.keypad.pad

                PanelKey {
                    required property ActionValue modelData
                    required property int index

                    objectName: modelData.name
                    text: modelData.label
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.row: Math.floor(index / 3)
                    Layout.column: index % 3
                    onClicked: modelData.trigger()
                }
            }
            PanelKey {
                objectName: "in_del"
                text: "删除"
                Layout.row: 0
                Layout.column: 3
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: pad.keypad.in_del()
            }
            PanelKey {
                objectName: "clear"
                text: "还原"
                Layout.row: 1
                Layout.column: 3
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: pad.keypad.clear()
            }
            PanelKey {
                objectName: "close_input_panel"
                text: "取消"
                Layout.row: 2
                Layout.column: 3
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: pad.keypad.close_input_panel()
            }
            PanelKey {
                objectName: "complete_input"
                text: "确定"
                primary: true
                Layout.row: 3
                Layout.column: 2
                Layout.columnSpan: 3
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: pad.keypad.complete_input()
            }
        }
    }
}

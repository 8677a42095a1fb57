import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets

// The choice panel of target positions 0 to 10; place it last in the view's layout.
PanelCard {
    id: choice

    required property TextInputSelectInputPanel choices

    objectName: choices.objectName
    panel: choices

    GridLayout {
        anchors.fill: parent
        columns: 4
        rowSpacing: 6
        columnSpacing: 6

        Repeater {
            model: choice.choices.pad

            PanelKey {
                required property ToggleValue modelData

                objectName: modelData.name
                text: modelData.label
                marked: modelData.checked
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: modelData.click(true)
            }
        }
        PanelKey {
            objectName: "close_input_panel"
            text: "取消"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.columnSpan: 2
            onClicked: choice.choices.close_input_panel()
        }
        PanelKey {
            objectName: "complete_input"
            text: "确定"
            primary: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.columnSpan: 2
            onClicked: choice.choices.complete_input()
        }
    }
}

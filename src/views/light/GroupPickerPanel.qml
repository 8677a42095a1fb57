import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

// The house type's period-light groups to choose from, over the page while shown.
Rectangle {
    id: shade

    required property PeriodGroupPicker picker

    objectName: "light_select_panel"
    anchors.fill: parent
    visible: picker.shown
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
    }
    Section {
        title: "选择补光组"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad

        ListTable {
            listName: "grid_lights_all"
            rows: shade.picker.grid_lights_all
            captions: ["名称", "编号", "偏移"]
            empty: "本温室类型没有补光组"
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            ActionButton {
                control: shade.picker.select_cancel
                imageSequence: "2"
                Layout.fillWidth: true
            }
            ActionButton {
                control: shade.picker.light_selected
                imageSequence: "1"
                Layout.fillWidth: true
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Style

// The target device states of a pattern editor: on/off devices two to a row,
// then each motorised device with its target position.
ColumnLayout {
    id: grid

    required property DevicePatternEditor editor

    spacing: 10
    Layout.fillWidth: true

    GridLayout {
        columns: 2
        columnSpacing: 14
        rowSpacing: 4
        Layout.fillWidth: true

        Repeater {
            model: grid.editor.switches

            CheckRow {
                required property DeviceSlot modelData

                control: modelData.toggle
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    Repeater {
        model: grid.editor.motors

        RowLayout {
            id: motor

            required property DeviceSlot modelData

            visible: modelData.toggle.visible
            spacing: 16
            Layout.fillWidth: true

            CheckRow {
                control: motor.modelData.toggle
                Layout.fillWidth: true
            }
            Text {
                text: "位置"
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                color: Theme.muted
            }
            PanelField {
                control: motor.modelData.position
                Layout.preferredWidth: 150
            }
        }
    }
}

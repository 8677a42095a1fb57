import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Manual

// The watering pane's valves, each with its duration and its resend button.
Flickable {
    id: pane

    property WaterControllerView water: null

    contentHeight: valves.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Section {
        id: valves

        title: "浇水阀门"
        width: parent.width

        Repeater {
            model: pane.water ? pane.water.rows : []

            RowLayout {
                id: valveRow

                required property var modelData

                spacing: 12
                Layout.fillWidth: true

                SwitchRow {
                    control: valveRow.modelData.valve
                    Layout.preferredWidth: 300
                }
                PanelField {
                    control: valveRow.modelData.time
                    Layout.fillWidth: true
                }
                Text {
                    text: "秒"
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
                ActionButton {
                    control: valveRow.modelData.reset
                    imageSequence: "2"
                    Layout.preferredWidth: 140
                }
            }
        }
    }
}

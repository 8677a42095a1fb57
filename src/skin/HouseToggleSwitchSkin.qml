import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// A toggle switch with a 94 by 56 thumb sliding over a track that shows the
// caption of its state; half opaque when disabled.
Switch {
    id: control

    property string selectedLabel: "开"
    property string unselectedLabel: "关"

    padding: 0
    // Without a caption of its own the switch is as wide as its track.
    spacing: text === "" ? 0 : 20
    opacity: enabled ? 1 : 0.5
    font.family: Theme.font
    font.pixelSize: Theme.fontSmall
    implicitHeight: Math.max(Theme.touch, 60)
    Accessible.name: text

    TextMetrics {
        id: selectedMetrics

        font: control.font
        text: control.selectedLabel
    }
    TextMetrics {
        id: unselectedMetrics

        font: control.font
        text: control.unselectedLabel
    }

    indicator: Rectangle {
        readonly property int captionWidth: Math.max(selectedMetrics.width, unselectedMetrics.width)

        x: control.leftPadding
        y: (control.height - height) / 2
        width: 94 + captionWidth + 14 + 22 + 4
        height: 60
        radius: 30
        color: control.checked ? Theme.accent : Qt.darker(Theme.line, 1.33)
        border.width: 2
        border.color: "#4D000000"

        LabelDisplayComponent {
            x: control.checked ? 22 : 94 + 14 + 2
            width: parent.width - 130
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            text: control.checked ? control.selectedLabel : control.unselectedLabel
            font: control.font
            color: control.checked ? Theme.inverse : Theme.text
            shadowYOffset: -2
            showShadow: control.enabled
            shadowColor: control.checked ? "#000000" : "#FFFFFF"
        }
        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            y: 2
            width: 94
            height: 56
            radius: 28
            color: control.down ? Qt.darker(Theme.card, 1.3) : Theme.card
            border.width: 2
            border.color: "#33000000"

            Behavior on x  {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        color: control.enabled ? Theme.text : Theme.muted
        verticalAlignment: Text.AlignVCenter
    }
}

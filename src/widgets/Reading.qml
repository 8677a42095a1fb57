import QtQuick
import QtQuick.Layouts
import Tendwell.Style

// A reading: its caption small, its value large in its state colour, its unit small.
ColumnLayout {
    id: reading

    property string label
    property string value
    property string unit
    property color tone: Theme.text
    property bool large: true
    property bool tappable: false

    signal tapped

    spacing: 2

    Text {
        text: reading.label
        font.family: Theme.font
        font.pixelSize: Theme.fontSmall
        color: Theme.muted
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    Item {
        implicitWidth: valueText.implicitWidth + (unitText.visible ? 6 + unitText.implicitWidth : 0) + (chevron.visible ? 36 : 0)
        implicitHeight: valueText.implicitHeight

        Text {
            id: valueText

            objectName: "value"
            text: reading.value === "" ? "—" : reading.value
            font.family: Theme.font
            font.pixelSize: reading.large ? Theme.fontReading : Theme.fontTitle
            font.bold: true
            color: reading.tone
        }
        Text {
            id: unitText

            objectName: "unit"
            x: valueText.implicitWidth + 6
            anchors.baseline: valueText.baseline
            text: reading.unit
            visible: reading.unit !== "" && reading.value !== "" && reading.value !== "故障"
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.muted
        }
        Icon {
            id: chevron

            x: parent.implicitWidth - 30
            name: "chevron"
            dark: true
            visible: reading.tappable
            width: 30
            height: 30
            anchors.verticalCenter: valueText.verticalCenter
        }
    }
    Tap {
        enabled: reading.tappable
        onTapped: reading.tapped()
    }
}

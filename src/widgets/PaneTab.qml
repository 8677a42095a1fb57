import QtQuick
import Tendwell.Style

// One tab of a row that picks a screen's pane.
RoundedFill {
    id: tab

    property string text
    property bool current: false

    signal picked

    implicitHeight: Theme.touch
    radius: Theme.radius
    color: current ? Theme.accent : Theme.accentSoft
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    Text {
        anchors.centerIn: parent
        text: tab.text
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        color: tab.current ? Theme.inverse : Theme.accent
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tab.picked()
    }
}

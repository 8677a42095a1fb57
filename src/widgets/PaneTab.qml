import QtQuick
import Tendwell.Style
import Tendwell.Skin

// One tab of a row that picks a screen's pane.
RoundedFill {
    id: tab

    property string text
    property bool current: false
    // A colour that the tab's state gives it; "" keeps the theme's.
    property string chrome: ""

    signal picked

    implicitHeight: Theme.touch
    radius: Theme.radius
    color: chrome !== "" ? chrome : current ? Theme.accent : Theme.accentSoft
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    Text {
        anchors.centerIn: parent
        text: tab.text
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        color: tab.chrome !== "" ? ButtonSkins.inkOn(tab.chrome) : tab.current ? Theme.inverse : Theme.accent
        font.bold: tab.current
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tab.picked()
    }
}

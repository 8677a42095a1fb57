import QtQuick
import Tendwell.Style

// A shape of one colour with a caption, pure green while pressed; the four
// coloured buttons differ only in their corners.
Item {
    id: button

    property string label
    property alias basecolor: fill
    property color old_clor: "#2979FF"
    property bool roundLeft: false
    property bool roundRight: false
    property alias caption: captionText
    property int cornerRadius: 16

    signal clicked

    // Sets the resting colour and the fill at once.
    function setBarColor(colour) {
        old_clor = colour;
        fill.color = colour;
    }

    implicitWidth: 200
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: label
    Component.onCompleted: old_clor = fill.color

    RoundedFill {
        id: fill

        anchors.fill: parent
        radius: button.roundLeft || button.roundRight ? button.cornerRadius : 0
        color: "#2979FF"

        // Square off the corners that stay square.
        Rectangle {
            visible: button.roundLeft !== button.roundRight
            width: parent.radius
            height: parent.height
            x: button.roundLeft ? parent.width - width : 0
            color: parent.color
        }
    }
    Text {
        id: captionText

        anchors.centerIn: parent
        text: button.label
        // Pure green while pressed: white would not read on it.
        color: ButtonSkins.inkOn(fill.color)
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: fill.color = "#00FF00"
        onReleased: fill.color = button.old_clor
        onExited: fill.color = button.old_clor
        onCanceled: fill.color = button.old_clor
        onClicked: button.clicked()
    }
}

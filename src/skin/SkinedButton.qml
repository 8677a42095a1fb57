import QtQuick
import Tendwell.Skin
import QtQuick.Controls.Basic
import Tendwell.Style

// The push button of most screens; its background is chosen once by imageSequence.
Button {
    id: control

    property var imageSequence: null
    property string iconName: ""
    property int chosen: 0
    readonly property bool up: enabled && !down && !hovered
    readonly property color ink: !enabled ? Theme.muted : up ? ButtonSkins.ink(chosen) : Theme.inverse

    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(200, implicitContentWidth + leftPadding + rightPadding)
    padding: 18
    leftPadding: 32
    rightPadding: 32
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    Accessible.name: text
    // The background is chosen once, when the button is first built.
    Component.onCompleted: chosen = ButtonSkins.choose(imageSequence)

    background: StyledButtonSkin {
        control: control
        chosen: control.chosen
    }
    contentItem: Row {
        spacing: 14

        Icon {
            name: control.iconName
            dark: control.up && control.ink !== Theme.inverse
            visible: control.iconName !== ""
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: control.text
            font: control.font
            color: control.ink
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}

import QtQuick
import Tendwell.Widgets
import Tendwell.Style

// The box of an input served by a panel: a tap opens the panel on it; the
// device keyboard never edits it.
Rectangle {
    id: box

    required property PanelInput control

    objectName: control.name
    implicitWidth: 160
    implicitHeight: Theme.touch
    radius: 16
    color: control.highlighted ? Theme.inputActive : control.enabled ? Theme.input : Theme.ground
    border.width: control.highlighted || activeFocus ? 3 : 1
    border.color: control.highlighted ? "#C9A800" : activeFocus ? Theme.accent : Theme.line
    opacity: control.enabled ? 1 : 0.55
    Accessible.role: Accessible.EditableText
    Accessible.name: control.label
    property string text: control.text

    Connections {
        target: box.control

        function onFocusRequested() {
            Reveal.focus(box);
        }
    }
    Text {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        verticalAlignment: Text.AlignVCenter
        text: box.control.text !== "" ? box.control.text : box.control.prompt
        color: box.control.text !== "" ? Theme.text : Theme.disabled
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        enabled: box.control.enabled
        onClicked: box.control.press(box.mapToItem(null, 0, 0, box.width, box.height))
    }
}

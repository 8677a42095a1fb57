import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// An icon button of the header bar, at least a thumb's size.
AbstractButton {
    id: control

    property string iconName

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.name: text
    Accessible.role: Accessible.Button
    opacity: enabled ? 1 : 0.4

    background: Rectangle {
        radius: width / 2
        color: control.down ? "#33FFFFFF" : "transparent"
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: control.iconName
            width: 48
            height: 48
        }
    }
}

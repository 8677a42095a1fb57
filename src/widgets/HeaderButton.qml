import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style
import Tendwell.Skin

// An icon button of the header bar, at least a thumb's size.
AbstractButton {
    id: control

    property string iconName
    // A fill that the button's state gives it; "" leaves the bar showing through.
    property string chrome: ""

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.name: text
    Accessible.role: Accessible.Button
    opacity: enabled ? 1 : 0.4

    background: Rectangle {
        radius: width / 2
        color: control.chrome !== "" ? control.chrome : control.down ? "#33FFFFFF" : "transparent"
        border.width: control.down && control.chrome !== "" ? 3 : 0
        border.color: Theme.inverse
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: control.iconName
            dark: control.chrome !== "" && ButtonSkins.inkOn(control.chrome).hslLightness < 0.5
            width: 48
            height: 48
        }
    }
}

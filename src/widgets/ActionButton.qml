import QtQuick
import Tendwell.Widgets
import Tendwell.Skin

// A picture button bound to a view's ActionValue.
SkinedButton {
    required property ActionValue control

    objectName: control.name
    text: control.label
    iconName: control.icon
    chromeColor: control.chromeColor
    visible: control.visible
    enabled: control.enabled
    onClicked: control.trigger()
}

import QtQuick
import Tendwell.Widgets

// A header icon button bound to a view's ActionValue.
HeaderButton {
    required property ActionValue control

    objectName: control.name
    text: control.label
    iconName: control.icon
    chrome: control.chromeColor
    visible: control.visible
    enabled: control.enabled
    onClicked: control.trigger()
}

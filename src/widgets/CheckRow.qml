import QtQuick
import Tendwell.Widgets
import Tendwell.Skin

// A check box bound to a view's ToggleValue.
HouseCheckBoxSkin {
    required property ToggleValue control

    objectName: control.name
    text: control.label
    checked: control.checked
    visible: control.visible
    enabled: control.enabled
    onClicked: control.click(checked)
}

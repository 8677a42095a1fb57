import QtQuick
import Tendwell.Widgets
import Tendwell.Skin

// A radio button bound to a view's ToggleValue; the view keeps the group exclusive.
HouseRadioButtonSkin {
    required property ToggleValue control

    objectName: control.name
    text: control.label
    checked: control.checked
    visible: control.visible
    enabled: control.enabled
    autoExclusive: false
    onClicked: control.click(true)
}

import QtQuick
import Tendwell.Widgets
import Tendwell.Style

// A reading bound to a view's LabelValue.
Reading {
    required property LabelValue control

    objectName: control.name
    label: control.label
    value: control.text
    unit: control.unit
    tone: control.color !== "" ? control.color : Theme.text
    visible: control.visible
    onTapped: control.tap()
}

import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// A modal pop-up over the whole window; its content is laid out in view units
// and scaled like the views.
Popup {
    id: frame

    property Item stage: null
    readonly property real uiScale: stage ? stage.scale : 1
    default property alias card: body.data

    signal finished(bool ok)

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        color: Theme.scrim
    }

    Item {
        id: body

        width: 720
        height: frame.height / frame.uiScale
        scale: frame.uiScale
        transformOrigin: Item.TopLeft
    }
}

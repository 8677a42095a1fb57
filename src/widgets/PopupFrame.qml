import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// A pop-up whose content is laid out in view units and scaled like the views.
// Modal, it covers the whole window; otherwise it covers its card alone (the
// first item of its content), so that presses beside the card reach the screen.
Popup {
    id: frame

    property Item stage: null
    readonly property real uiScale: stage ? stage.scale : 1
    default property alias card: body.data
    readonly property Item cardItem: body.children.length > 0 ? body.children[0] : null
    readonly property bool wholeWindow: modal || cardItem === null

    signal finished(bool ok)

    x: wholeWindow ? 0 : cardItem.x * uiScale
    y: wholeWindow ? 0 : cardItem.y * uiScale
    width: !parent ? 0 : wholeWindow ? parent.width : cardItem.width * uiScale
    height: !parent ? 0 : wholeWindow ? parent.height : cardItem.height * uiScale
    padding: 0
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        color: frame.modal ? Theme.scrim : "transparent"
    }

    // Laid out over the whole window whatever part of it the pop-up covers, in
    // the units of the view below: 720 for a phone-shaped view, more for a desktop one.
    Item {
        id: body

        x: -frame.x
        y: -frame.y
        width: frame.stage ? frame.stage.width : 720
        height: (frame.parent ? frame.parent.height : 0) / frame.uiScale
        scale: frame.uiScale
        transformOrigin: Item.TopLeft
    }
}

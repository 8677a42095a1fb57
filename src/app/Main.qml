import QtQuick
import Tendwell.Style

// The one window. Views are laid out in their own width in units and scaled
// to the window's width.
Window {
    id: window

    width: 405
    height: 720
    minimumWidth: 405
    maximumWidth: 405
    minimumHeight: 720
    maximumHeight: 720
    x: 0
    y: 0
    visible: false
    title: "Tendwell"
    color: Theme.ground

    Item {
        id: stage

        property int designWidth: 720

        objectName: "stage"
        width: designWidth
        height: window.height / scale
        scale: window.width / designWidth
        transformOrigin: Item.TopLeft
    }
}

import QtQuick
import Tendwell.Style

// The window's content. Views are laid out in their own width in units and
// scaled to the window's width.
Rectangle {
    id: stage

    property int designWidth: 720

    objectName: "stage"
    color: Theme.ground
    width: designWidth
    height: parent ? parent.height / scale : 0
    scale: parent ? parent.width / designWidth : 1
    transformOrigin: Item.TopLeft
}

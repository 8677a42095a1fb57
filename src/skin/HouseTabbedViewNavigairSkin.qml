import QtQuick
import QtQuick.Controls.Basic
import Tendwell.Style

// A tabbed navigator: a content area and a tab bar in which one tab is always
// selected. In an overlay state the content fills the whole and the bar lies
// over it, three quarters opaque; otherwise a band of 15 separates them and
// the bar reaches 15 below the bottom edge.
Item {
    id: hostComponent

    property alias tabs: tabBar.contentData
    property alias currentIndex: tabBar.currentIndex
    default property alias content: contentGroup.data
    property bool overlay: false
    readonly property int barHeight: Math.min(tabBar.implicitHeight, height, 160)

    Item {
        id: contentGroup

        width: parent.width
        height: hostComponent.overlay ? parent.height : Math.max(parent.height - (hostComponent.barHeight + 30), 0)
        clip: true
    }
    TabBar {
        id: tabBar

        width: parent.width
        height: hostComponent.barHeight + 30
        y: parent.height - hostComponent.barHeight - 15
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        background: Rectangle {
            color: Theme.card
            opacity: hostComponent.overlay ? 0.75 : 1
        }
    }
}

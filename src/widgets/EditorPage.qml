import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// The frame of a lighting editor: header with its way back, a scrolling
// column of cards, and the main actions in the bottom bar.
PageFrame {
    id: frame

    default property alias cards: column.data
    property alias back: backAction.control
    // Set where the view moves the page itself.
    property ScrollValue scroll: null

    leading: [
        HeaderAction {
            id: backAction
        }
    ]

    Flickable {
        id: flick

        objectName: frame.scroll ? frame.scroll.name : ""
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pad
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap
        }
        Connections {
            target: frame.scroll

            function onScrollRequested(y) {
                flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height));
            }
        }
    }
}

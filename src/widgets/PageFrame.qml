import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// The frame of a phone-shaped screen: a header bar with title and header
// buttons, the page between, and an optional fixed bar for the main action.
Item {
    id: frame

    property string title
    property string subtitle
    default property alias content: page.data
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data
    property alias bottomBar: bar.data
    readonly property bool hasBar: bar.children.length > 0
    // A screen shown as a tab leaves the title to its host.
    readonly property bool embedded: frame.parent instanceof View && (frame.parent as View).embedded

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    Rectangle {
        id: header

        width: parent.width
        height: frame.embedded ? 0 : Theme.headerHeight
        visible: !frame.embedded
        color: Theme.accent

        Row {
            id: leadingRow

            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(leadingRow.width, trailingRow.width) - 48

            Text {
                objectName: "lb_title"
                width: parent.width
                text: frame.title
                color: Theme.inverse
                font.family: Theme.font
                font.pixelSize: Theme.fontTitle
                font.bold: true
                // A long title shrinks to the body size before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: frame.subtitle
                visible: text !== ""
                color: "#CFE3D5"
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
        }
        Row {
            id: trailingRow

            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
        }
    }
    Item {
        id: page

        anchors.top: header.bottom
        anchors.bottom: frame.hasBar ? barArea.top : parent.bottom
        width: parent.width
        clip: true
    }
    Rectangle {
        id: barArea

        visible: frame.hasBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.barHeight
        color: Theme.card

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        // Buttons share the bar's width, so that none is cut off at the edges.
        RowLayout {
            id: bar

            objectName: "bottomBar"
            anchors.fill: parent
            anchors.leftMargin: Theme.pad
            anchors.rightMargin: Theme.pad
            spacing: Theme.gap
        }
    }
}

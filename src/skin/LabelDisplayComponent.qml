import QtQuick
import Tendwell.Style

// A one-line caption with a shadow copy beneath it, cut with an ellipsis to fit.
Item {
    id: component

    property string text
    property real shadowYOffset: 0
    property bool showShadow: true
    property color color: Theme.text
    property color shadowColor: "#FFFFFF"
    property alias font: label.font
    readonly property bool isTruncated: label.truncated

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        x: label.x
        y: label.y + component.shadowYOffset
        width: label.width
        height: label.height
        visible: component.showShadow
        text: label.text
        font: label.font
        color: component.shadowColor
        opacity: 0.5
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        id: label

        width: Math.min(parent.width, implicitWidth)
        anchors.centerIn: parent
        text: component.text
        color: component.color
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
    }
}

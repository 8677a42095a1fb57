import QtQuick

// One picture of our icon set, drawn sharp at any scale; its size is its own,
// never the picture's, so layouts stay put while it loads.
Item {
    property string name
    property bool dark: false

    implicitWidth: 48
    implicitHeight: 48
    width: implicitWidth
    height: implicitHeight

    Image {
        anchors.fill: parent
        source: parent.name ? Theme.icon(parent.name + (parent.dark ? "-dark" : "")) : ""
        sourceSize.width: 96
        sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
    }
}

import QtQuick

// One picture of our icon set, drawn sharp at any scale.
Image {
    property string name
    property bool dark: false

    source: name ? Theme.icon(name + (dark ? "-dark" : "")) : ""
    sourceSize.width: width * 2
    sourceSize.height: height * 2
    fillMode: Image.PreserveAspectFit
    asynchronous: true
    width: 48
    height: 48
}

pragma Singleton
import QtQuick

// One theme of named colours and sizes for every screen.
QtObject {
    readonly property string font: "Noto Sans CJK SC"
    // Families that screens name; where the system lacks one, the font above stands in.
    readonly property string deskFont: "微软雅黑"
    readonly property string zoneRowFont: "仿宋"

    readonly property color ground: "#EDF1EA"
    readonly property color card: "#FFFFFF"
    readonly property color line: "#DDE3DA"
    readonly property color accent: "#1D6A3B"
    readonly property color accentDark: "#144D2A"
    readonly property color accentSoft: "#E4EFE6"
    readonly property color text: "#1B2520"
    readonly property color muted: "#66736B"
    readonly property color inverse: "#FFFFFF"
    readonly property color pressed: "#E0E0E0"
    readonly property color disabled: "#B9C2BC"
    readonly property color chip: "#26332B"
    readonly property color scrim: "#80000000"
    readonly property color input: "#F6F8F5"
    readonly property color inputActive: "#FFF59D"

    readonly property int headerHeight: 120
    readonly property int barHeight: 132
    readonly property int rowHeight: 100
    readonly property int touch: 88
    readonly property int pad: 28
    readonly property int gap: 20
    readonly property int radius: 22

    readonly property int fontSmall: 24
    readonly property int fontBody: 30
    readonly property int fontTitle: 38
    readonly property int fontReading: 54
    readonly property int fontHuge: 72

    function icon(name) {
        return "qrc:/qt/qml/Tendwell/Style/icons/" + name + ".svg";
    }
}

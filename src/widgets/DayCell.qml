import QtQuick
import Tendwell.Widgets
import Tendwell.Style

// One day of a calendar: white, marked red by the host, or blue when selected.
Rectangle {
    id: cell

    required property CalendarDay day
    property bool showHeader: false

    objectName: day.name
    radius: 10
    color: day.colour === MonthCalendar.Blue ? "#0000FF" : day.colour === MonthCalendar.Red ? "#FF0000" : "#FFFFFF"
    border.width: day.text !== "" ? 1 : 0
    border.color: Theme.line
    Accessible.role: Accessible.Button
    Accessible.name: day.text

    Column {
        anchors.centerIn: parent

        Text {
            text: cell.day.header
            visible: cell.showHeader && cell.day.text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Theme.font
            font.pixelSize: 18
            color: cell.day.colour === MonthCalendar.White ? Theme.muted : "#FFFFFF"
        }
        Text {
            text: cell.day.text
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            // Black on white and red; white on the deep blue so that it stays legible.
            color: cell.day.colour === MonthCalendar.Blue ? "#FFFFFF" : "#000000"
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: cell.day.text !== ""
        onClicked: cell.day.press()
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Style

// The month calendar: caption, month steps, today, and six weeks of days.
Rectangle {
    id: cal

    required property MonthCalendar control
    // Days are 80 square where the width allows; on a narrower page the week
    // heads and days shrink together.
    readonly property real cellSize: Math.max(48, Math.min(80, Math.floor((width - 24 - 6 * 16) / 7)))

    objectName: control.name
    implicitWidth: 680
    implicitHeight: 660
    radius: Theme.radius
    color: Theme.card
    border.width: 1
    border.color: Theme.line

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            spacing: 8

            PanelKey {
                objectName: "prev_month"
                text: "上月"
                Layout.preferredWidth: 120
                Layout.fillHeight: true
                onClicked: cal.control.prev_month()
            }
            Text {
                objectName: "lb_thismon"
                text: cal.control.lb_thismon
                font.family: Theme.font
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            PanelKey {
                objectName: "next_mont"
                text: "下月"
                Layout.preferredWidth: 120
                Layout.fillHeight: true
                onClicked: cal.control.next_mont()
            }
            PanelKey {
                objectName: "today"
                text: "今天"
                primary: true
                Layout.preferredWidth: 120
                Layout.fillHeight: true
                onClicked: cal.control.today()
            }
        }
        Row {
            objectName: "title"
            scale: cal.cellSize / 80
            transformOrigin: Item.TopLeft
            Layout.preferredWidth: implicitWidth * scale
            Layout.preferredHeight: implicitHeight * scale
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: cal.control.title

                Text {
                    required property string modelData

                    width: 80 + 16
                    height: 40
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
            }
        }
        Grid {
            columns: 7
            columnSpacing: 16
            rowSpacing: 6
            scale: cal.cellSize / 80
            transformOrigin: Item.TopLeft
            Layout.preferredWidth: implicitWidth * scale
            Layout.preferredHeight: implicitHeight * scale
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: cal.control.days

                DayCell {
                    required property CalendarDay modelData

                    day: modelData
                    width: 80
                    height: 80
                }
            }
        }
    }
}

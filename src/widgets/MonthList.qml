import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Style

// The month strip, 78 high: month steps and caption, then the month's days in
// one row that scrolls sideways, each day with its week day over it.
Rectangle {
    id: strip

    required property MonthCalendar control

    objectName: control.name
    implicitWidth: 646
    implicitHeight: 78
    radius: 12
    color: Theme.card
    border.width: 1
    border.color: Theme.line

    RowLayout {
        anchors.fill: parent
        anchors.margins: 3
        spacing: 4

        PanelKey {
            objectName: "prev_month"
            text: "‹"
            Accessible.name: "上月"
            Layout.preferredWidth: 56
            Layout.fillHeight: true
            onClicked: strip.control.prev_month()
        }
        Text {
            objectName: "lb_thismon"
            text: strip.control.lb_thismon
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            font.bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: 120
        }
        PanelKey {
            objectName: "next_mont"
            text: "›"
            Accessible.name: "下月"
            Layout.preferredWidth: 56
            Layout.fillHeight: true
            onClicked: strip.control.next_mont()
        }
        ListView {
            id: days

            orientation: ListView.Horizontal
            clip: true
            spacing: 4
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: strip.control.days

            delegate: DayCell {
                required property CalendarDay modelData

                day: modelData
                showHeader: true
                // Cells outside the month take no room in the strip.
                width: modelData.text !== "" ? 64 : 0
                visible: modelData.text !== ""
                height: ListView.view.height
            }
        }
        PanelKey {
            objectName: "today"
            text: "今天"
            primary: true
            Layout.preferredWidth: 84
            Layout.fillHeight: true
            onClicked: strip.control.today()
        }
    }
}

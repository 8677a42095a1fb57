import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Map

// The page of a history chart: its calendar, the chart with zoom and slider,
// the series boxes, and the exports and printing in the bottom bar.
PageFrame {
    id: page

    required property ChartReportView view
    default property alias calendar: calendarSlot.data

    leading: [
        HeaderAction {
            control: page.view.returnroom
        }
    ]
    trailing: [
        HeaderAction {
            control: page.view.changeView
        }
    ]
    bottomBar: [
        ActionButton {
            control: page.view.historyExcel
            imageSequence: "2"
        },
        ActionButton {
            control: page.view.historyExcel_all
            imageSequence: "2"
        },
        ActionButton {
            control: page.view.print
            imageSequence: "2"
        }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pad
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            Section {
                objectName: "charcontent"
                Layout.fillWidth: true
                title: page.view.histchar.date === "" ? "曲线" : "曲线（共 " + page.view.histchar.totalCount + " 条，显示 " + page.view.histchar.shownCount + " 条）"

                HistoryChart {
                    objectName: "histchar"
                    chart: page.view.histchar
                    Layout.fillWidth: true
                    Layout.preferredHeight: page.view.enlarged ? 820 : 600
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14

                    ActionButton {
                        control: page.view.scaleline
                        imageSequence: "2"
                    }
                    ActionButton {
                        control: page.view.getback
                        imageSequence: "2"
                    }
                    Text {
                        text: "起点"
                        font.family: Theme.font
                        font.pixelSize: Theme.fontSmall
                        color: Theme.muted
                    }
                    Slider {
                        objectName: "percent_select"
                        Accessible.name: "起点"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touch
                        from: 0
                        to: 10
                        value: page.view.histchar.slider
                        onMoved: page.view.percent_select_changeHandler(value)
                    }
                }
            }
            Section {
                title: "显示的曲线"
                Layout.fillWidth: true

                GridLayout {
                    Layout.fillWidth: true
                    columns: page.view.enlarged ? 5 : page.view.histchar.boxes.length > 6 ? 3 : 2
                    columnSpacing: 8
                    rowSpacing: 4

                    Repeater {
                        model: page.view.histchar.boxes

                        CheckRow {
                            required property ToggleValue modelData

                            control: modelData
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Item {
                id: calendarSlot

                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
        }
    }
}

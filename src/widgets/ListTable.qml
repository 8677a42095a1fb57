import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// A captioned list of TextRows inside a scrolling page: as tall as its rows,
// with column headers and a note while it is empty.
ColumnLayout {
    id: table

    required property TextRows rows
    property var captions: []
    property string empty: "暂无记录"
    property string listName
    // Relative widths of the columns; equal when empty.
    property var widths: []

    spacing: 8
    Layout.fillWidth: true

    RowLayout {
        spacing: 16
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24

        Repeater {
            model: table.captions.map((caption, i) => ({
                            "text": caption,
                            "weight": table.widths[i] ?? 1
                        }))

            Text {
                required property var modelData

                text: modelData.text
                color: Theme.muted
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                Layout.fillWidth: true
                Layout.preferredWidth: 100 * modelData.weight
            }
        }
    }
    TextRowList {
        id: list

        objectName: table.listName
        model: table.rows
        widths: table.widths
        interactive: false
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(count * (Theme.rowHeight + spacing), 1)
    }
    Text {
        visible: list.count === 0 && table.empty !== ""
        text: table.empty
        color: Theme.muted
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        Layout.alignment: Qt.AlignHCenter
    }
}

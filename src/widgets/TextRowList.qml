import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// A list of TextRows: each row shows its texts, column by column; a tap selects it.
ListView {
    id: list

    property var captions: []
    // Relative widths of the columns; equal when empty.
    property var widths: []

    clip: true
    spacing: 8
    boundsBehavior: Flickable.StopAtBounds
    delegate: Rectangle {
        id: row

        required property int index
        required property var model
        required property bool selected
        required property var texts

        objectName: row.ListView.view.objectName + "_row" + index
        width: ListView.view ? ListView.view.width : 0
        height: Theme.rowHeight
        radius: 16
        color: row.selected ? Theme.accentSoft : Theme.card
        border.width: row.selected ? 3 : 1
        border.color: row.selected ? Theme.accent : Theme.line
        Accessible.role: Accessible.ListItem
        Accessible.name: row.texts.join(" ")

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 16

            Repeater {
                model: row.texts.map((text, i) => ({
                                "text": text,
                                "weight": (row.ListView.view as TextRowList)?.widths[i] ?? 1
                            }))

                Text {
                    required property var modelData
                    required property int index

                    text: modelData.text
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    font.bold: index === 0
                    color: Theme.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100 * modelData.weight
                }
            }
        }
        Tap {
            onTapped: row.ListView.view.model.choose(row.index)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// The rules of a constraint screen as cards inside its scrolling page: the
// first column as the card's title, each further one on a captioned line.
// A tap selects the rule.
ListView {
    id: list

    required property TextRows rows
    property var captions: []
    property string untitled
    property string empty

    model: rows
    interactive: false
    spacing: 12
    implicitHeight: count > 0 ? contentHeight : emptyNote.implicitHeight
    Layout.fillWidth: true
    Layout.preferredHeight: implicitHeight

    delegate: Rectangle {
        id: card

        required property int index
        required property bool selected
        required property var texts
        // The list's captions and placeholder, as the delegate sees them.
        readonly property var owner: ListView.view
        readonly property var lines: texts.slice(1).map((t, i) => owner.captions[i + 1] + "：" + t)

        objectName: card.owner.objectName + "_row" + index
        width: card.owner.width
        height: Math.max(Theme.rowHeight, lines.implicitHeight + 28)
        radius: 16
        color: card.selected ? Theme.accentSoft : Theme.card
        border.width: card.selected ? 3 : 1
        border.color: card.selected ? Theme.accent : Theme.line
        Accessible.role: Accessible.ListItem
        Accessible.name: card.texts.join(" ")

        ColumnLayout {
            id: lines

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 4

            Text {
                text: card.texts[0] !== "" ? card.texts[0] : card.owner.untitled
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Repeater {
                model: card.lines

                Text {
                    required property string modelData

                    text: modelData
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
        Tap {
            onTapped: card.owner.rows.choose(card.index)
        }
    }

    Text {
        id: emptyNote

        anchors.centerIn: parent
        visible: list.count === 0
        text: list.empty
        color: Theme.muted
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
    }
}

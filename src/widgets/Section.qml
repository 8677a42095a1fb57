import QtQuick
import QtQuick.Layouts
import Tendwell.Style

// A white card with an optional title; its children stack downwards.
Rectangle {
    id: card

    property string title
    default property alias items: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight + 2 * Theme.pad
    radius: Theme.radius
    color: Theme.card
    border.width: 1
    border.color: Theme.line

    ColumnLayout {
        id: column

        x: Theme.pad
        y: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: 14

        Text {
            text: card.title
            visible: card.title !== ""
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            font.bold: true
            color: Theme.muted
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}

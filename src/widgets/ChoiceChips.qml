import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// The rows of a TextRows as chips, four to a line; a tap selects one. Shows the first column.
GridView {
    id: grid

    required property TextRows rows

    model: rows
    interactive: false
    cellWidth: Math.max(1, Math.floor(width / 4))
    cellHeight: Theme.touch + 12
    Layout.fillWidth: true
    Layout.preferredHeight: Math.ceil(count / 4) * cellHeight

    delegate: Item {
        id: cell

        required property int index
        required property bool selected
        required property var texts

        objectName: cell.GridView.view.objectName + "_row" + index
        width: GridView.view ? GridView.view.width / 4 : 0
        height: Theme.touch + 12

        Rectangle {
            anchors.fill: parent
            anchors.rightMargin: 12
            anchors.bottomMargin: 12
            radius: 16
            color: cell.selected ? Theme.accent : Theme.input
            border.width: 1
            border.color: cell.selected ? Theme.accentDark : Theme.line
            Accessible.role: Accessible.RadioButton
            Accessible.name: cell.texts[0]

            Text {
                anchors.fill: parent
                anchors.margins: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: cell.texts[0]
                color: cell.selected ? Theme.inverse : Theme.text
                // A long name shrinks before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSmall - 4
                elide: Text.ElideRight
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall + 2
            }
        }
        Tap {
            onTapped: cell.GridView.view.model.choose(cell.index)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.FarmDesk

// A list of the chooser: one label a row, the selected row marked.
Rectangle {
    id: box

    required property EnterpriseRows rows
    property string title

    radius: Theme.radius / 2
    color: Theme.input
    border.width: 1
    border.color: Theme.line

    Text {
        id: head

        x: 16
        y: 10
        text: box.title
        font.family: Theme.font
        font.pixelSize: Theme.fontSmall
        color: Theme.muted
    }
    ListView {
        objectName: box.rows.name
        anchors.fill: parent
        anchors.topMargin: head.height + 20
        clip: true
        model: box.rows
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: entry

            required property int index
            required property string labelname
            required property string remote

            readonly property EnterpriseRows rows: ListView.view.model
            readonly property bool unreachable: rows.name === "roomlist" && remote === ""

            objectName: rows.name + "_" + index
            width: ListView.view.width
            height: 80
            color: index === rows.selected ? Theme.accent : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: labelname

            Text {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: entry.labelname
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                color: entry.index === entry.rows.selected ? Theme.inverse : (entry.unreachable ? Theme.disabled : Theme.text)
            }
            Tap {
                onTapped: entry.rows.choose(entry.index)
            }
        }
    }
}

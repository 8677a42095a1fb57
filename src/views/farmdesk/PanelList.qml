pragma ComponentBehavior
import QtQuick
import QtQuick.Layouts
import Tendwell.Style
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

            objectName: box.rows.name + "_" + index
            width: ListView.view.width
            height: 80
            color: index === box.rows.selected ? Theme.accent : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: labelname

            Text {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: entry.labelname + (box.rows.name === "roomlist" && entry.remote === "" ? "（无远程代码）" : "")
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                color: entry.index === box.rows.selected ? Theme.inverse : (box.rows.name === "roomlist" && entry.remote === "" ? Theme.disabled : Theme.text)
            }
            TapHandler {
                onTapped: box.rows.choose(entry.index)
            }
        }
    }
}

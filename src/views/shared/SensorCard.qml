import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Views.Shared

// One quantity of a livestock zone: its main value large, its channels below.
Rectangle {
    id: card

    required property SensorGroup group
    // The desktop card shows the unit of its kind; the phone's values carry theirs.
    property bool showUnit: false
    // The phone's card marks a fifth channel; the desktop's has no marker.
    property bool showMore: true
    property string moreText: "更多通道…"
    // Four channel lines fit below the value.
    readonly property int lineHeight: Math.round(Theme.fontSmall * 1.25)

    objectName: group.name
    implicitWidth: 320
    // Room for the value and four channel lines, and the marker where there is one.
    implicitHeight: head.y + head.implicitHeight + 10 + 4 * lineHeight + (showMore ? more.implicitHeight : 0) + 16
    radius: Theme.radius
    color: Theme.card
    border.width: 1
    border.color: Theme.line
    Accessible.role: Accessible.StaticText
    Accessible.name: group.title

    RowLayout {
        id: head

        x: 20
        y: 16
        width: parent.width - 40
        spacing: 12

        Rectangle {
            width: 56
            height: 56
            radius: 28
            color: Theme.accentSoft

            Icon {
                anchors.centerIn: parent
                name: card.group.icon
                dark: true
                width: 40
                height: 40
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            Text {
                text: card.group.caption.replace(":", "")
                font.family: Theme.font
                font.pixelSize: Theme.fontSmall
                color: Theme.muted
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 6
                Layout.fillWidth: true

                Text {
                    objectName: "lb_name"
                    text: card.group.value
                    font.family: Theme.font
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    color: card.group.fault ? "#D32F2F" : Theme.text
                    // A long value shrinks; the unit beside it is never cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 22
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                }
                Text {
                    objectName: "lb_unit"
                    visible: card.showUnit
                    text: card.group.unit
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                    Layout.alignment: Qt.AlignBaseline
                    Layout.minimumWidth: implicitWidth
                    Layout.fillWidth: true
                }
            }
        }
    }
    GridLayout {
        x: 20
        anchors.top: head.bottom
        anchors.topMargin: 10
        width: parent.width - 40
        columns: 1
        rowSpacing: 0

        Text {
            objectName: "lb_no1"
            visible: card.group.shown[0]
            text: card.group.lines[0]
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: card.lineHeight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Text {
            objectName: "lb_no2"
            visible: card.group.shown[1]
            text: card.group.lines[1]
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: card.lineHeight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Text {
            objectName: "lb_no3"
            visible: card.group.shown[2]
            text: card.group.lines[2]
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: card.lineHeight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Text {
            objectName: "lb_no4"
            visible: card.group.shown[3]
            text: card.group.lines[3]
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: card.lineHeight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Text {
            id: more

            objectName: "lb_more"
            visible: card.showMore && card.group.more
            text: card.moreText
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall - 2
            color: Theme.muted
        }
    }
}

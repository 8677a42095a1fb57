import QtQuick
import QtQuick.Layouts
import Tendwell.Style

// The program's own notice: one text and two buttons, no title.
PopupFrame {
    id: alert

    property string message
    property string align: "center"

    objectName: "MobileAlert"

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / 2
        width: 700
        height: content.implicitHeight + 2 * Theme.pad
        radius: Theme.radius
        color: Theme.card
        // Without the scrim the card needs an edge of its own.
        border.width: alert.modal ? 0 : 1
        border.color: Theme.line

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.pad

            Text {
                objectName: "message"
                text: alert.message
                wrapMode: Text.Wrap
                horizontalAlignment: alert.align === "left" ? Text.AlignLeft : alert.align === "right" ? Text.AlignRight : Text.AlignHCenter
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                color: Theme.text
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignHCenter

                PopupButton {
                    objectName: "cancel"
                    text: "取消"
                    onClicked: alert.finished(false)
                }
                PopupButton {
                    objectName: "ok"
                    text: "确定"
                    primary: true
                    onClicked: alert.finished(true)
                }
            }
        }
    }
}

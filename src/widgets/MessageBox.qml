import QtQuick
import QtQuick.Layouts
import Tendwell.Style

// The titled message box with OK, or OK and Cancel.
PopupFrame {
    id: box

    property string text
    property string title
    property bool hasCancel: false

    objectName: "MessageBox"

    Rectangle {
        anchors.centerIn: parent
        width: 640
        height: content.implicitHeight + 2 * Theme.pad
        radius: Theme.radius
        color: Theme.card

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap

            Text {
                text: box.title
                visible: box.title !== ""
                font.family: Theme.font
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                Layout.fillWidth: true
            }
            Text {
                objectName: "message"
                text: box.text
                wrapMode: Text.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                color: Theme.text
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 8

                PopupButton {
                    objectName: "cancel"
                    text: "取消"
                    visible: box.hasCancel
                    onClicked: box.finished(false)
                }
                PopupButton {
                    objectName: "ok"
                    text: "确定"
                    primary: true
                    onClicked: box.finished(true)
                }
            }
        }
    }
}

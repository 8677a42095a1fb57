import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Skin

// The print dialog: one of this machine's printers, or a PDF file.
PopupFrame {
    id: box

    // The printers, then the PDF file.
    property list<string> destinations
    readonly property int choice: list.currentIndex

    objectName: "PrintDialog"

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
                text: "打印"
                font.family: Theme.font
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                Layout.fillWidth: true
            }
            Text {
                text: box.destinations.length > 1 ? "选择打印机：" : "这台设备上没有设置打印机，可以打印为 PDF 文件。"
                wrapMode: Text.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                color: Theme.muted
                Layout.fillWidth: true
            }
            ListView {
                id: list

                objectName: "destinations"
                model: box.destinations
                currentIndex: 0
                interactive: false
                implicitHeight: contentHeight
                Layout.fillWidth: true

                delegate: HouseRadioButtonSkin {
                    id: destination

                    required property int index
                    required property string modelData

                    objectName: "printer" + index
                    width: destination.ListView.view.width
                    text: modelData
                    checked: destination.ListView.isCurrentItem
                    autoExclusive: false
                    onClicked: destination.ListView.view.currentIndex = index
                }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 8

                PopupButton {
                    objectName: "cancel"
                    text: "取消"
                    onClicked: box.finished(false)
                }
                PopupButton {
                    objectName: "ok"
                    text: "打印"
                    primary: true
                    onClicked: box.finished(true)
                }
            }
        }
    }
}

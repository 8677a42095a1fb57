import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Window

// The house password box over a tile, the size of its cell; what the box
// shows is laid out at the smallest cell and scaled to the box.
Item {
    id: root

    required property OrvelLoginOutBox box
    readonly property real factor: width / 480

    objectName: "OrvelLoginOutBox"
    visible: box.shown
    width: box.width
    height: box.height

    // Clicks on the box stay with it.
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        width: 480
        height: root.height / root.factor
        scale: root.factor
        transformOrigin: Item.TopLeft
        radius: 16
        color: Theme.card
        border.width: 2
        border.color: Theme.accent

        Rectangle {
            width: parent.width
            height: 64
            radius: 16
            color: Theme.accent

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 16
                color: Theme.accent
            }
            Text {
                anchors.centerIn: parent
                text: "进入本地温室"
                color: Theme.inverse
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
        ColumnLayout {
            x: Theme.pad
            y: 88
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            InputRow {
                control: root.box.password
                iconName: "lock"
                secret: true
                placeholder: "请输入密码"
                Layout.fillWidth: true
            }
        }
        RowLayout {
            x: Theme.pad
            y: parent.height - height - Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            ActionButton {
                control: root.box.return_last
                imageSequence: "2"
                fillsRow: true
            }
            ActionButton {
                control: root.box.enter_true
                imageSequence: "1"
                fillsRow: true
            }
        }
    }
    OrvelLoginTitle {
        anchors.centerIn: parent
        visible: root.box.noticeShown
    }
}

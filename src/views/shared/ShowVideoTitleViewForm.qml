import QtQuick
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Video
import Tendwell.Views.Shared

// Fills its parent: a modal pop-up blocks what lies beneath; the frame can be
// dragged within the parent.
Item {
    id: root

    required property ShowVideoTitleView pop

    objectName: "ShowVideoTitleView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        enabled: root.pop.modal
    }
    Rectangle {
        id: frame

        objectName: "demo_frame"
        x: 0
        y: 0
        width: 1100
        height: 900
        radius: Theme.radius
        color: Theme.card
        border.width: 1
        border.color: Theme.line

        MouseArea {
            objectName: "demo_drag"
            anchors.fill: parent
            drag.target: frame
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: Math.max(0, root.width - frame.width)
            drag.maximumY: Math.max(0, root.height - frame.height)
        }
        Rectangle {
            objectName: "sprct"
            x: 50
            y: 20
            width: 1000
            height: 800
            color: "#101512"

            VideoPlayer {
                id: player

                objectName: "video"
                x: 0
                y: 0
                width: 1000
                height: 800
                smooth: true
                source: root.pop.streamUrl
            }
            Text {
                anchors.centerIn: parent
                visible: !player.playing
                text: root.pop.streamUrl === "" ? "未设置演示摄像头" : player.status
                color: "#E8EFE9"
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
            }
        }
        Text {
            x: 50
            y: 836
            text: "演示摄像头"
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            color: Theme.text
        }
        ActionButton {
            control: root.pop.bt_close
            imageSequence: "2"
            x: 1050 - width
            y: 808
        }
    }
}

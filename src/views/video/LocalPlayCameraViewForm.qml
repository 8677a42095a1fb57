import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Video
import Tendwell.Views.Video

LocalPlayCameraView {
    id: view

    objectName: "LocalPlayCameraView"

    PageFrame {
        title: view.lb_title.text
        subtitle: view.lb_camera.text
        leading: [
            HeaderAction {
                control: view.bt_back
            }
        ]
        trailing: [
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.video_prev
                imageSequence: "2"
            },
            ActionButton {
                control: view.video0
                imageSequence: "2"
            },
            ActionButton {
                control: view.video_next
                imageSequence: "2"
            }
        ]

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight + 2 * Theme.pad
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column

                x: Theme.pad
                y: Theme.pad
                width: parent.width - 2 * Theme.pad
                spacing: Theme.gap

                Rectangle {
                    objectName: "sprct"
                    Layout.fillWidth: true
                    Layout.preferredHeight: width * 3 / 4
                    radius: Theme.radius
                    color: "#101512"
                    clip: true

                    VideoPlayer {
                        id: player

                        objectName: "video"
                        anchors.fill: parent
                        anchors.margins: 6
                        smooth: true
                        source: view.streamUrl
                        generation: view.generation
                        bufferMs: 1000
                    }
                    Text {
                        objectName: "video_status"
                        anchors.centerIn: parent
                        visible: !player.playing
                        text: view.streamUrl === "" ? "此摄像头没有可播放的地址" : player.status
                        color: "#E8EFE9"
                        font.family: Theme.font
                        font.pixelSize: Theme.fontBody
                    }
                }
                Section {
                    title: "云台控制"
                    Layout.fillWidth: true

                    GridLayout {
                        Layout.fillWidth: true
                        columns: 4
                        columnSpacing: 12
                        rowSpacing: 12

                        Repeater {
                            model: view.steering

                            ActionButton {
                                required property ActionValue modelData

                                control: modelData
                                imageSequence: "2"
                                Layout.fillWidth: true
                                implicitWidth: 140
                                leftPadding: 12
                                rightPadding: 12
                            }
                        }
                    }
                }
            }
        }
    }
}

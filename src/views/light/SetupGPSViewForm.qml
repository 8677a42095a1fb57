import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

SetupGPSView {
    id: view

    objectName: "SetupGPSView"

    EditorPage {
        title: "设备位置"
        back: view.btn_back
        bottomBar: [
            ActionButton {
                control: view.btn_gps
                imageSequence: "3"
            },
            ActionButton {
                control: view.btn_save
                imageSequence: "1"
            }
        ]

        Section {
            title: "位置"
            Layout.fillWidth: true

            // One line each: a position as the service reports it may run to seventeen digits.
            GridLayout {
                columns: 1
                rowSpacing: 18
                Layout.fillWidth: true

                LabelReading {
                    control: view.lb_longitude
                    large: false
                    Layout.fillWidth: true
                }
                LabelReading {
                    control: view.lb_latitude
                    large: false
                    Layout.fillWidth: true
                }
            }
            Rectangle {
                color: Theme.input
                radius: 16
                clip: true
                Layout.fillWidth: true
                Layout.preferredHeight: width * 300 / 550

                Image {
                    objectName: "img_map"
                    anchors.fill: parent
                    source: view.img_map
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Text {
                    anchors.centerIn: parent
                    visible: view.img_map === ""
                    text: "定位后显示地图"
                    color: Theme.muted
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                }
            }
        }
        Section {
            title: "今日日出日落（东八区）"
            Layout.fillWidth: true

            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                Layout.fillWidth: true

                LabelReading {
                    control: view.lb_sunraise
                    Layout.fillWidth: true
                }
                LabelReading {
                    control: view.lb_sunset
                    Layout.fillWidth: true
                }
            }
        }
    }
}

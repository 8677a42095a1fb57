import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Local

// One zone tile on its house's gradient. The texts sit on dark panels, so that
// white, red and yellow stay legible on every gradient.
Rectangle {
    id: tile

    required property LocalItem item

    x: item.x
    y: item.y
    width: 350
    height: 365
    radius: 18
    gradient: Gradient {
        GradientStop {
            position: 0
            color: tile.item.firstColor
        }
        GradientStop {
            position: 1
            color: tile.item.secondColor
        }
    }
    Accessible.role: Accessible.Grouping
    Accessible.name: tile.item.lbname.text

    Rectangle {
        x: 10
        y: 10
        width: parent.width - 20
        height: 56
        radius: 12
        color: "#99000000"

        Text {
            objectName: "lbname"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            verticalAlignment: Text.AlignVCenter
            text: tile.item.hasZone ? tile.item.lbname.text : "等待数据…"
            color: "#FFFFFF"
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            font.bold: true
            elide: Text.ElideRight
        }
    }
    Rectangle {
        x: 10
        y: 74
        width: parent.width - 20
        height: 193
        radius: 12
        color: "#E6141C18"

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            spacing: 0
            visible: tile.item.hasZone

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                Text {
                    objectName: "online"
                    text: tile.item.online.text
                    color: tile.item.online.color
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
                Text {
                    text: "·"
                    color: "#B0BAB4"
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    objectName: "status"
                    text: tile.item.status.text
                    color: tile.item.status.color
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
            }
            Repeater {
                model: [tile.item.temperature, tile.item.wet, tile.item.light]

                delegate: Text {
                    required property LabelValue modelData

                    objectName: modelData.name
                    text: modelData.text
                    color: modelData.color
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: !tile.item.hasZone
            text: "暂无数据"
            color: "#B0BAB4"
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
        }
    }
    ActionButton {
        x: 10
        y: 277
        width: parent.width - 20
        height: 80
        control: tile.item.btn_enter
        enabled: tile.item.hasZone
        imageSequence: "2"
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// One zone of a cloud house: house and zone state on top, readings and drive positions below.
Rectangle {
    id: row

    required property int index
    required property string name
    required property string house_comm
    required property string house_comm_color
    required property string roomid
    required property string comm
    required property string comm_color
    required property string control
    required property string control_color
    required property string temperature
    required property string tem_color
    required property string wet
    required property string wet_color
    required property string light
    required property string light_color
    required property string co2Density
    required property string co2Density_color
    required property string radiation
    required property string radiation_color
    required property string photosyn
    required property string photosyn_color
    required property string outnet
    required property string outnet_color
    required property string innet
    required property string innet_color
    required property string keepwarm
    required property string keepwarm_color
    required property string side
    required property string side_color
    required property string sky
    required property string sky_color
    required property string side3
    required property string side3_color
    required property string extnet1
    required property string extnet1_color
    required property string extnet2
    required property string extnet2_color
    required property bool torvane
    required property var captions

    objectName: "row" + index
    width: ListView.view ? ListView.view.width : 0
    height: 372
    radius: Theme.radius
    color: tap.pressed ? Theme.pressed : Theme.card
    border.width: 1
    border.color: Theme.line
    Accessible.role: Accessible.Button
    Accessible.name: row.name + " " + row.roomid + "号区"

    RowLayout {
        x: Theme.pad
        y: 14
        width: parent.width - 2 * Theme.pad
        spacing: 12

        Rectangle {
            objectName: "line_status"
            width: 16
            height: 16
            radius: 8
            color: row.house_comm === "在线" ? "#5CC93C" : "#FF0000"
        }
        Text {
            objectName: "house_name"
            text: row.name
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            font.bold: true
            color: Theme.text
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        StateChip {
            objectName: "house_comm"
            text: row.house_comm
            tone: row.house_comm_color
        }
    }
    RowLayout {
        x: Theme.pad
        y: 78
        width: parent.width - 2 * Theme.pad
        spacing: 12

        Text {
            objectName: "zone_name"
            text: row.roomid + "号区"
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            color: Theme.text
            Layout.fillWidth: true
        }
        StateChip {
            objectName: "comm"
            text: row.comm
            tone: row.comm_color
        }
        StateChip {
            objectName: "control"
            text: row.control
            tone: row.control_color
        }
        Icon {
            name: "chevron"
            dark: true
            width: 32
            height: 32
        }
    }
    GridLayout {
        x: Theme.pad
        y: 140
        width: parent.width - 2 * Theme.pad
        columns: 5
        columnSpacing: 10
        rowSpacing: 8

        Repeater {
            model: [["temperature", "温度", row.temperature, row.tem_color, true], ["wet", "湿度", row.wet, row.wet_color, true], ["light", "光照", row.light, row.light_color, true], ["co2Density", "CO₂", row.co2Density, row.co2Density_color, true], ["radiation", "辐射", row.radiation, row.radiation_color, row.torvane], ["photosyn", "光合有效辐射", row.photosyn, row.photosyn_color, row.torvane], ["outnet", row.captions[0], row.outnet, row.outnet_color, true], ["innet", row.captions[1], row.innet, row.innet_color, true], ["keepwarm", row.captions[2], row.keepwarm, row.keepwarm_color, true], ["side", row.captions[3], row.side, row.side_color, true], ["sky", row.captions[4], row.sky, row.sky_color, true], ["side3", row.captions[5], row.side3, row.side3_color, true], ["extnet1", row.captions[6], row.extnet1, row.extnet1_color, !row.torvane], ["extnet2", row.captions[7], row.extnet2, row.extnet2_color, !row.torvane]]

            ColumnLayout {
                required property var modelData

                objectName: modelData[0]
                visible: modelData[4]
                spacing: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 100

                Text {
                    text: parent.modelData[1]
                    font.family: Theme.font
                    font.pixelSize: 20
                    color: Theme.muted
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "value"
                    text: parent.modelData[2]
                    font.family: Theme.font
                    font.pixelSize: 24
                    font.bold: true
                    color: parent.modelData[3]
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }
    Tap {
        id: tap

        onTapped: row.ListView.view.model.choose(row.index)
    }
}

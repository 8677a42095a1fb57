import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Views.FarmDesk

// One zone of the house signed in to: number, state and readings, in the row's own font.
Item {
    id: row

    required property int index
    required property string name
    required property string comm
    required property string comm_color
    required property string control
    required property string control_color
    required property string tem
    required property string tem_color
    required property string wet
    required property string wet_color
    required property string light
    required property string light_color
    required property string co2
    required property string co2_color
    readonly property WinRoomRows rows: ListView.view ? ListView.view.model : null
    readonly property bool showLight: rows ? rows.showLight : true
    readonly property bool picked: rows !== null && index === rows.selected
    property bool pressed: false

    objectName: "room" + index
    width: ListView.view ? ListView.view.width : 0
    height: 80
    Accessible.role: Accessible.Row
    Accessible.name: zone_label.text

    Rectangle {
        objectName: "back_color"
        anchors.fill: parent
        color: row.picked ? Theme.accentSoft : row.pressed ? "#E0E0E0" : "#FFFFFF"
    }
    Rectangle {
        objectName: "back_color1"
        width: parent.width
        height: parent.height / 2
        y: parent.height / 2
        color: row.picked ? Theme.accentSoft : row.pressed ? "#E0E0E0" : "#F1F1F1"
    }
    GridLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        columns: 4
        rowSpacing: 0
        columnSpacing: 12

        Text {
            id: zone_label

            objectName: "zone_label"
            text: row.name
            font.family: Theme.zoneRowFont
            font.pixelSize: 20
            font.bold: true
            color: Theme.text
            Layout.rowSpan: 2
            Layout.preferredWidth: 72
        }
        Text {
            objectName: "comm_value"
            text: row.comm
            color: row.comm_color
            font.family: Theme.zoneRowFont
            font.pixelSize: 20
            Layout.preferredWidth: 64
        }
        Text {
            objectName: "tem_value"
            text: "温度 " + row.tem + (row.tem === "故障" ? "" : "℃")
            color: row.tem_color
            font.family: Theme.zoneRowFont
            font.pixelSize: 20
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Text {
            objectName: "wet_value"
            text: "湿度 " + row.wet + (row.wet === "故障" ? "" : "%")
            color: row.wet_color
            font.family: Theme.zoneRowFont
            font.pixelSize: 20
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Text {
            objectName: "control_value"
            text: row.control
            color: row.control_color
            font.family: Theme.zoneRowFont
            font.pixelSize: 20
            Layout.preferredWidth: 64

            Rectangle {
                // Yellow stays legible on a dark chip.
                z: -1
                anchors.fill: parent
                anchors.margins: -3
                radius: 6
                color: Theme.chip
                visible: row.control_color.toLowerCase() === "#ffff00"
            }
        }
        Text {
            objectName: "light_value"
            visible: row.showLight
            text: "光照 " + row.light + (row.light === "故障" ? "" : "lux")
            color: row.light_color
            font.family: Theme.zoneRowFont
            font.pixelSize: 20
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Text {
            objectName: "co2_value"
            text: row.co2 === "" ? "" : "CO2 " + row.co2 + "ppm"
            color: row.co2_color
            font.family: Theme.zoneRowFont
            font.pixelSize: 20
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: row.pressed = true
        onReleased: row.pressed = false
        onExited: row.pressed = false
        onCanceled: row.pressed = false
        onClicked: row.rows.choose(row.index)
    }
}

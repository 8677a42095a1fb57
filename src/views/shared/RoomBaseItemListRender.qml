import QtQuick
import QtQuick.Layouts
import Tendwell.Style

// One zone of the cloud house list on one desktop line: zone, readings,
// connection and control mode.
Rectangle {
    id: row

    required property int index
    required property string name
    required property string roomid
    required property string temperature
    required property string wet
    required property string light
    required property string comm
    required property string comm_color
    required property string control
    required property string control_color
    required property string room_name_color
    required property string room_info_color

    objectName: "row" + index
    width: ListView.view ? ListView.view.width : 0
    height: 50
    color: index % 2 ? Theme.ground : Theme.card
    Accessible.role: Accessible.Row
    Accessible.name: room_name.text

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        Text {
            id: room_name

            objectName: "room_name"
            text: row.name + " " + row.roomid + "号区"
            color: row.room_name_color
            font.family: Theme.font
            font.pixelSize: 20
            // Rows of one house differ only at the end of the name: a long one gives way in its middle.
            elide: Text.ElideMiddle
            Layout.fillWidth: true
            // Whole units, so that the layout's rounding never cuts a name that fits.
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            Layout.minimumWidth: 80
        }
        // The readings, the connection and the control mode never give way to the name.
        Text {
            objectName: "room_info"
            text: "温度 " + row.temperature + "   湿度 " + row.wet + "   光照 " + row.light
            color: row.room_info_color
            font.family: Theme.font
            font.pixelSize: 20
            elide: Text.ElideRight
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: implicitWidth
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            objectName: "line_status"
            text: row.comm
            color: row.comm_color
            font.family: Theme.font
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: Math.max(48, implicitWidth)
            Layout.minimumWidth: Math.max(48, implicitWidth)
        }
        Text {
            objectName: "control_status"
            text: row.control
            color: row.control_color
            font.family: Theme.font
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: Math.max(48, implicitWidth)
            Layout.minimumWidth: Math.max(48, implicitWidth)
        }
    }
}

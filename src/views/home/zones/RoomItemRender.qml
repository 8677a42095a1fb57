import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// One zone row: name and state on top, the main readings below.
Rectangle {
    id: row

    required property int index
    required property string name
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
    required property string co2
    required property string co2_color
    required property string radiation
    required property string radiation_color
    required property string photosynthesis
    required property string photosynthesis_color
    required property bool torvane
    required property bool soil
    required property string groundwet1
    required property string groundwet2
    required property string groundwet3
    required property string groundec1
    required property string groundec2
    required property string groundec3
    required property list<string> groundwet_colors
    required property list<string> groundec_colors

    objectName: "row" + index
    width: ListView.view ? ListView.view.width : 0
    height: soil ? 290 : 190
    radius: Theme.radius
    border.width: 1
    border.color: Theme.line
    gradient: Gradient {
        GradientStop {
            position: 0
            color: tap.pressed ? Theme.pressed : "#FFFFFF"
        }
        GradientStop {
            position: 1
            color: tap.pressed ? Theme.pressed : "#F1F1F1"
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: row.name

    RowLayout {
        x: Theme.pad
        y: 18
        width: parent.width - 2 * Theme.pad
        spacing: 14

        Text {
            text: row.name
            font.family: Theme.font
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.text
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 200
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
            width: 36
            height: 36
        }
    }
    RowLayout {
        x: Theme.pad
        y: 92
        width: parent.width - 2 * Theme.pad
        spacing: 8

        Reading {
            objectName: "temperature"
            label: "温度"
            value: row.temperature
            unit: "℃"
            tone: row.tem_color
            large: false
            Layout.fillWidth: true
        }
        Reading {
            objectName: "wet"
            label: "湿度"
            value: row.wet
            unit: "%"
            tone: row.wet_color
            large: false
            Layout.fillWidth: true
        }
        Reading {
            objectName: "co2"
            label: "CO₂"
            value: row.co2
            unit: "ppm"
            tone: row.co2_color
            large: false
            Layout.fillWidth: true
        }
        Reading {
            objectName: "light"
            visible: !row.torvane
            label: "光照"
            value: row.light
            unit: "lux"
            tone: row.light_color
            large: false
            Layout.fillWidth: true
        }
        Reading {
            objectName: "radiation"
            visible: row.torvane
            label: "辐射"
            value: row.radiation
            unit: "w/m2"
            tone: row.radiation_color
            large: false
            Layout.fillWidth: true
        }
        Reading {
            objectName: "photosynthesis"
            visible: row.torvane
            label: "光合"
            value: row.photosynthesis
            unit: "μmol"
            tone: row.photosynthesis_color
            large: false
            Layout.fillWidth: true
        }
    }
    // The three soil probes, first to third: humidity on one line, conductivity on the next.
    Rectangle {
        visible: row.soil
        x: Theme.pad
        y: 180
        width: parent.width - 2 * Theme.pad
        height: 1
        color: Theme.line
    }
    RowLayout {
        objectName: "groundwet"
        visible: row.soil
        x: Theme.pad
        y: 190
        width: parent.width - 2 * Theme.pad
        spacing: 8

        Text {
            text: "土壤湿度"
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.muted
            Layout.preferredWidth: 130
            Layout.alignment: Qt.AlignBaseline
        }
        Repeater {
            // Each probe's text with its colour.
            model: [[row.groundwet1, row.groundwet_colors[0]], [row.groundwet2, row.groundwet_colors[1]], [row.groundwet3, row.groundwet_colors[2]]]

            Text {
                required property var modelData
                required property int index

                objectName: "groundwet" + (index + 1)
                text: modelData[0]
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                font.bold: true
                color: modelData[1]
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBaseline
            }
        }
    }
    RowLayout {
        objectName: "groundec"
        visible: row.soil
        x: Theme.pad
        y: 234
        width: parent.width - 2 * Theme.pad
        spacing: 8

        Text {
            text: "土壤电导率"
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.muted
            Layout.preferredWidth: 130
            Layout.alignment: Qt.AlignBaseline
        }
        Repeater {
            // Each probe's text with its colour.
            model: [[row.groundec1, row.groundec_colors[0]], [row.groundec2, row.groundec_colors[1]], [row.groundec3, row.groundec_colors[2]]]

            Text {
                required property var modelData
                required property int index

                objectName: "groundec" + (index + 1)
                text: modelData[0]
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                font.bold: true
                color: modelData[1]
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBaseline
            }
        }
    }
    Tap {
        id: tap

        onTapped: row.ListView.view.model.choose(row.index)
    }
}

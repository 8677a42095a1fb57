import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets

// The panel of copies of the configuration, over the whole screen while shown.
Rectangle {
    id: panel

    required property ConfigCopies control

    objectName: control.name
    anchors.fill: parent
    visible: control.shown
    color: "#99000000"

    MouseArea {
        anchors.fill: parent
    }
    Section {
        title: "云端配置"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad

        ActionButton {
            control: panel.control.download_from_local
            imageSequence: "3"
            Layout.fillWidth: true
        }
        ActionButton {
            control: panel.control.download_from_orvel
            imageSequence: "3"
            Layout.fillWidth: true
        }
        ActionButton {
            control: panel.control.save_to_orvel
            imageSequence: "3"
            Layout.fillWidth: true
        }
        ActionButton {
            control: panel.control.download_from_company
            imageSequence: "3"
            Layout.fillWidth: true
        }
        ActionButton {
            control: panel.control.save_to_company
            imageSequence: "3"
            Layout.fillWidth: true
        }
        ActionButton {
            control: panel.control.close_orvel
            imageSequence: "2"
            Layout.fillWidth: true
        }
    }
}

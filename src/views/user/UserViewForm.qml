import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.User

UserView {
    id: view

    objectName: "UserView"

    UserForm {
        view: view
        visitorChoice: view.visitor

        RowLayout {
            visible: view.workhouse.visible
            spacing: 16
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                Text {
                    text: view.workhouse.label
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
                Text {
                    objectName: "workhouse"
                    text: view.workhouse.text !== "" ? view.workhouse.text : "未选择"
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    color: view.workhouse.text !== "" ? Theme.text : Theme.disabled
                }
            }
            ActionButton {
                control: view.searchhouse
                imageSequence: "2"
                width: 240
            }
        }
    }
    Rectangle {
        objectName: "select_house"
        anchors.fill: parent
        visible: view.select_house.shown
        color: Theme.scrim

        // Nothing under the panel takes a press while it is open.
        MouseArea {
            anchors.fill: parent
        }
        Section {
            x: Theme.pad
            y: Theme.headerHeight + Theme.pad
            width: parent.width - 2 * Theme.pad
            title: "选择工作温室"

            TextRowList {
                objectName: "roomgrid"
                model: view.select_house.roomgrid
                implicitHeight: 6 * (Theme.rowHeight + 8)
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 16
                Layout.fillWidth: true

                ActionButton {
                    control: view.select_house.bt_cancel
                    imageSequence: "2"
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: view.select_house.bt_choose
                    imageSequence: "1"
                    Layout.fillWidth: true
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Skin
import Tendwell.Views.User

OrvelUserView {
    id: view

    objectName: "OrvelUserView"

    UserForm {
        view: view
        visitorChoice: view.housesingleer

        RowLayout {
            spacing: 16
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                Text {
                    text: view.lb_userhouses.label
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
                Text {
                    objectName: "lb_userhouses"
                    text: view.lb_userhouses.text !== "" ? view.lb_userhouses.text : "无"
                    wrapMode: Text.Wrap
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    color: Theme.text
                    Layout.fillWidth: true
                }
            }
            ActionButton {
                control: view.btn_add_houses
                imageSequence: "2"
                width: 240
            }
        }
    }
    Rectangle {
        objectName: "houses_panel"
        anchors.fill: parent
        visible: view.housesShown
        color: Theme.scrim

        // Nothing under the panel takes a press while it is open.
        MouseArea {
            anchors.fill: parent
        }
        Section {
            x: Theme.pad
            y: Theme.headerHeight + Theme.pad
            width: parent.width - 2 * Theme.pad
            title: "该用户可以查看的温室"

            ListView {
                id: houses

                objectName: "vs_houses"
                model: view.vs_houses
                clip: true
                spacing: 8
                boundsBehavior: Flickable.StopAtBounds
                implicitHeight: 6 * (Theme.rowHeight + 8)
                Layout.fillWidth: true

                delegate: HouseCheckBoxSkin {
                    id: box

                    required property int index
                    required property var model

                    objectName: "vs_houses_row" + index
                    width: ListView.view ? ListView.view.width : 0
                    height: Theme.rowHeight
                    text: box.model.name
                    checked: box.model.checked
                    onClicked: box.ListView.view.model.check(box.index, box.checked)
                }
                Text {
                    anchors.centerIn: parent
                    visible: houses.count === 0
                    text: "请先在用户列表中选择用户"
                    color: Theme.muted
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                }
            }
            RowLayout {
                spacing: 16
                Layout.fillWidth: true

                ActionButton {
                    control: view.btn_houses_canel
                    imageSequence: "2"
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: view.btn_houses_ok
                    imageSequence: "1"
                    Layout.fillWidth: true
                }
            }
        }
    }
}

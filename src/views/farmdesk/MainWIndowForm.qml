import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Video
import Tendwell.Views.Shared
import Tendwell.Views.FarmDesk

MainWIndow {
    id: win

    objectName: "MainWIndow"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    // The bar: title, the house shown, and the window's buttons.
    Rectangle {
        id: bar

        width: parent.width
        height: 104
        color: Theme.accent

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 16
            spacing: 12

            Icon {
                name: "leaf"
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
            }
            Text {
                text: "畜舍环境监控"
                color: Theme.inverse
                font.family: Theme.font
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Text {
                objectName: win.lb_house.name
                text: win.lb_house.text
                color: "#CFE3D5"
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: 24
            }
            ActionButton {
                control: win.btn_change
                imageSequence: "2"
            }
            ActionButton {
                control: win.btn_showhidealllist
                imageSequence: "2"
            }
            ActionButton {
                control: win.btn_pack
                imageSequence: "2"
            }
            ActionButton {
                control: win.btn_history
                imageSequence: "2"
            }
            ActionButton {
                control: win.btn_quit
                imageSequence: "2"
            }
        }
    }
    RowLayout {
        x: 20
        y: bar.height + 20
        width: parent.width - 40
        height: parent.height - bar.height - 40
        spacing: 20

        // Both lists of zones, one above the other, each as wide as its rows need.
        ColumnLayout {
            spacing: 20
            Layout.preferredWidth: 720
            Layout.maximumWidth: 720
            Layout.fillHeight: true

            // Every zone of the account's cloud houses.
            Rectangle {
                objectName: win.all_rooms.name
                visible: win.all_rooms.visible
                radius: Theme.radius
                color: Theme.card
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1

                Text {
                    id: allTitle

                    x: 20
                    y: 16
                    text: win.all_rooms.label
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    color: Theme.text
                }
                ListView {
                    objectName: "house_lists"
                    anchors.fill: parent
                    anchors.topMargin: allTitle.height + 32
                    anchors.bottomMargin: 12
                    clip: true
                    model: win.house_lists
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: RoomBaseItemListRender {
                    }
                }
            }
            // The zones of the house signed in to.
            Rectangle {
                radius: Theme.radius
                color: Theme.card
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1

                Text {
                    id: zoneTitle

                    x: 20
                    y: 16
                    text: "畜舍分区"
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    color: Theme.text
                }
                ListView {
                    id: zones

                    objectName: "roomlist"
                    anchors.fill: parent
                    anchors.topMargin: zoneTitle.height + 32
                    anchors.bottomMargin: 12
                    clip: true
                    model: win.roomlist
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: WinRoomItemRender {
                    }
                }
                Text {
                    anchors.centerIn: parent
                    visible: zones.count === 0
                    width: parent.width - 60
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "选择畜舍并登录后，这里列出它的各个分区"
                    font.family: Theme.font
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
            }
        }
        ColumnLayout {
            spacing: 20
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The picked zone's six cards.
            Flickable {
                objectName: win.scr_data.name
                visible: win.scr_data.visible
                clip: true
                contentWidth: width
                contentHeight: cards.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(cards.implicitHeight, 540)

                GridLayout {
                    id: cards

                    width: parent.width
                    columns: 3
                    rowSpacing: 16
                    columnSpacing: 16

                    Repeater {
                        model: [win.sensor_tempertaure, win.sensor_wet, win.sensor_co2, win.sensor_light, win.sensor_nh4, win.sensor_h2s]

                        SensorCard {
                            required property var modelData

                            group: modelData
                            showUnit: true
                            showMore: false
                            Layout.fillWidth: true
                            Layout.preferredWidth: 280
                            Layout.preferredHeight: implicitHeight
                        }
                    }
                }
            }
            // The house's first camera and its pad.
            RowLayout {
                spacing: 16
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    objectName: "sprct"
                    radius: Theme.radius
                    color: "#101512"
                    clip: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    VideoPlayer {
                        id: player

                        objectName: "video"
                        anchors.fill: parent
                        anchors.margins: 6
                        smooth: true
                        source: win.streamUrl
                        generation: win.generation
                        bufferMs: 1000
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: !player.playing
                        width: parent.width - 40
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: win.playing ? player.status : "点击“播放”观看畜舍的第一路摄像头"
                        color: "#E8EFE9"
                        font.family: Theme.font
                        font.pixelSize: Theme.fontBody
                    }
                }
                GridLayout {
                    columns: 3
                    rowSpacing: 10
                    columnSpacing: 10
                    Layout.preferredWidth: 380
                    Layout.maximumWidth: 380
                    Layout.alignment: Qt.AlignTop

                    ActionButton {
                        control: win.btn_play
                        imageSequence: "1"
                        Layout.fillWidth: true
                        Layout.maximumWidth: 120
                    }
                    ActionButton {
                        control: win.btn_stop
                        imageSequence: "2"
                        Layout.fillWidth: true
                        Layout.maximumWidth: 120
                    }
                    Repeater {
                        model: win.pad

                        ActionButton {
                            required property var modelData

                            control: modelData
                            imageSequence: "2"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 120
                            Layout.maximumWidth: 120
                        }
                    }
                }
            }
        }
    }
    // The chooser, the password box and the history panel lie over the window.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: win.selectroom.visible || win.roomlogin.visible

        MouseArea {
            anchors.fill: parent
        }
    }
    Rectangle {
        objectName: win.selectroom.name
        visible: win.selectroom.visible && !win.roomlogin.visible
        anchors.centerIn: parent
        width: 1000
        height: 680
        radius: Theme.radius
        color: Theme.card

        Text {
            id: chooseTitle

            x: 32
            y: 24
            text: "选择要进入的畜舍"
            font.family: Theme.font
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.text
        }
        RowLayout {
            x: 32
            y: chooseTitle.y + chooseTitle.height + 20
            width: parent.width - 64
            height: parent.height - y - 140
            spacing: 20

            PanelList {
                rows: win.selectroom.ent_list
                title: "企业"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            PanelList {
                rows: win.selectroom.roomlist
                title: "畜舍"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        RowLayout {
            x: 32
            width: parent.width - 64
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 16

            ActionButton {
                control: win.selectroom.btn_choose
                imageSequence: "1"
                Layout.fillWidth: true
            }
            ActionButton {
                control: win.selectroom.btn_refresh
                imageSequence: "2"
            }
            ActionButton {
                control: win.selectroom.btn_manager
                imageSequence: "2"
            }
            ActionButton {
                control: win.selectroom.btn_close0
                imageSequence: "2"
            }
        }
    }
    Rectangle {
        objectName: win.roomlogin.name
        visible: win.roomlogin.visible
        anchors.centerIn: parent
        width: 720
        height: loginColumn.implicitHeight + 64
        radius: Theme.radius
        color: Theme.card

        ColumnLayout {
            id: loginColumn

            x: 32
            y: 32
            width: parent.width - 64
            spacing: 20

            Text {
                text: "登录 " + win.roomlogin.house
                font.family: Theme.font
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            InputRow {
                control: win.roomlogin.usercode
                iconName: "user"
                placeholder: "请输入畜舍的用户代码"
                Layout.fillWidth: true
            }
            InputRow {
                control: win.roomlogin.password
                iconName: "lock"
                placeholder: "请输入畜舍的密码"
                secret: true
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 16
                Layout.fillWidth: true

                ActionButton {
                    control: win.roomlogin.btn_ok
                    imageSequence: "1"
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: win.roomlogin.btn_cancel
                    imageSequence: "2"
                }
            }
        }
    }
    DataHistoryPanel {
        group: win.history_map_group
        x: 0
        y: bar.height
        width: parent.width
        height: parent.height - bar.height
    }
}

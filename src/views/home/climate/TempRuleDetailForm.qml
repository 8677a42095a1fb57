import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Climate

// The rule pop-up of one time point, over the whole list: the temperature
// entries and the net control share one area, one page shown at a time.
Item {
    id: popup

    required property TempRuleDetailView detail

    // A page switch, green while its page is shown.
    component PageTab: Rectangle {
        id: tab

        required property ActionValue control
        property bool shown

        objectName: control.name
        radius: Theme.radius
        color: shown ? Theme.accent : Theme.card
        border.width: 1
        border.color: shown ? Theme.accent : Theme.line
        Accessible.role: Accessible.PageTab
        Accessible.name: control.label
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.touch

        Text {
            anchors.centerIn: parent
            text: tab.control.label
            color: tab.shown ? Theme.inverse : Theme.text
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            font.bold: tab.shown
        }
        TapHandler {
            onTapped: tab.control.trigger()
        }
    }

    objectName: "TempRuleDetailView"

    // Nothing beneath the pop-up takes a tap.
    MouseArea {
        anchors.fill: parent
    }
    PageFrame {
        title: "时间点规则"
        leading: [
            HeaderAction {
                control: popup.detail.backToTempreture
            }
        ]
        bottomBar: [
            ActionButton {
                control: popup.detail.temp_detial.btn_add
                visible: !popup.detail.netPage
                imageSequence: "1"
                width: 210
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_detial.btn_update
                visible: !popup.detail.netPage
                imageSequence: "2"
                width: 210
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_detial.btn_delete
                visible: !popup.detail.netPage
                imageSequence: "2"
                width: 210
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_net_config.btn_add
                visible: popup.detail.netPage
                imageSequence: "1"
                width: 210
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_net_config.btn_update
                visible: popup.detail.netPage
                imageSequence: "2"
                width: 210
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_net_config.btn_del
                visible: popup.detail.netPage
                imageSequence: "2"
                width: 210
                height: Theme.touch
            }
        ]

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                objectName: "title"
                text: popup.detail.temp_detial.title
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pad
                Layout.rightMargin: Theme.pad
                Layout.topMargin: Theme.pad
            }
            RowLayout {
                spacing: 14
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pad
                Layout.rightMargin: Theme.pad
                Layout.topMargin: 14

                PageTab {
                    control: popup.detail.btn_dev_temp
                    shown: !popup.detail.netPage
                }
                PageTab {
                    control: popup.detail.btn_net_ctl
                    shown: popup.detail.netPage
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                TemperatureDetailForm {
                    page: popup.detail.temp_detial
                    anchors.fill: parent
                    visible: !popup.detail.netPage
                }
                TempNetConfigForm {
                    page: popup.detail.temp_net_config
                    anchors.fill: parent
                    visible: popup.detail.netPage
                }
            }
        }
    }
    NumberPad {
        keypad: popup.detail.temp_detial.number_input
    }
    ChoicePanel {
        choices: popup.detail.temp_detial.input_panel
    }
    NumberPad {
        keypad: popup.detail.temp_net_config.number_input
    }
}

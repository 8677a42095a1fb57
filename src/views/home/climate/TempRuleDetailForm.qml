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
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_detial.btn_update
                visible: !popup.detail.netPage
                imageSequence: "2"
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_detial.btn_delete
                visible: !popup.detail.netPage
                imageSequence: "2"
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_net_config.btn_add
                visible: popup.detail.netPage
                imageSequence: "1"
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_net_config.btn_update
                visible: popup.detail.netPage
                imageSequence: "2"
                height: Theme.touch
            },
            ActionButton {
                control: popup.detail.temp_net_config.btn_del
                visible: popup.detail.netPage
                imageSequence: "2"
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

                PaneTab {
                    objectName: popup.detail.btn_dev_temp.name
                    text: popup.detail.btn_dev_temp.label
                    current: !popup.detail.netPage
                    chrome: popup.detail.btn_dev_temp.chromeColor
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onPicked: popup.detail.btn_dev_temp.trigger()
                }
                PaneTab {
                    objectName: popup.detail.btn_net_ctl.name
                    text: popup.detail.btn_net_ctl.label
                    current: popup.detail.netPage
                    chrome: popup.detail.btn_net_ctl.chromeColor
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onPicked: popup.detail.btn_net_ctl.trigger()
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

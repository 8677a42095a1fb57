import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

SunRaiseSetupView {
    id: view

    objectName: "SunRaiseSetupView"

    EditorPage {
        title: "日出补光设定"
        back: view.btn_back
        bottomBar: [
            ActionButton {
                control: view.btn_save
                imageSequence: "1"
            }
        ]

        Section {
            title: "方式"
            Layout.fillWidth: true

            CheckRow {
                control: view.btn_enable_raise
            }
            CheckRow {
                control: view.cbx_whenraise
            }
            CheckRow {
                control: view.cbx_bytime
            }
        }
        Section {
            title: "补光时间"
            Layout.fillWidth: true

            TimeFields {
                caption: "开始"
                hour: view.in_hour
                minute: view.in_minute
                second: view.in_second
            }
            ActionButton {
                control: view.btn_complete
                imageSequence: "3"
                Layout.fillWidth: true
            }
            TimeFields {
                caption: "结束"
                hour: view.in_end_hour
                minute: view.in_end_minute
                second: view.in_end_second
            }
            ActionButton {
                control: view.btn_complete_end
                imageSequence: "3"
                Layout.fillWidth: true
            }
        }
        Section {
            title: "光照上限"
            Layout.fillWidth: true

            NumberRow {
                control: view.air_max_light
            }
            NumberRow {
                control: view.max_light
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
}

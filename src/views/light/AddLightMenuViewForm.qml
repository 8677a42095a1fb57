import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

AddLightMenuView {
    id: view

    objectName: "AddLightMenuView"

    EditorPage {
        title: "补光设定"
        back: view.btn_back

        Section {
            title: "位置"
            Layout.fillWidth: true

            ActionButton {
                control: view.btn_sun_updown
                imageSequence: "3"
                Layout.fillWidth: true
            }
        }
        Section {
            title: "补光方式"
            Layout.fillWidth: true

            GridLayout {
                columns: 2
                columnSpacing: 14
                rowSpacing: 14
                Layout.fillWidth: true

                ActionButton {
                    control: view.btn_sunraise_setup
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ActionButton {
                    control: view.btn_sunset_setup
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ActionButton {
                    control: view.btn_daily_setup
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ActionButton {
                    control: view.btn_light_period
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                ActionButton {
                    control: view.btn_light_period_shade
                    imageSequence: "3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
            CheckRow {
                control: view.isMultiAddLight
            }
        }
    }
}

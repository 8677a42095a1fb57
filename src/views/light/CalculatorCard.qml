import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

// The light-sum calculator, over the page while it is shown.
Rectangle {
    id: shade

    required property LightSumCalculator calculator

    objectName: "mol_group"
    anchors.fill: parent
    visible: calculator.shown
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
    }
    Section {
        title: "光总量计算器"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad

        InputRow {
            control: shade.calculator.in_lux
            Layout.fillWidth: true
        }
        NumberRow {
            control: shade.calculator.try_hour
        }
        NumberRow {
            control: shade.calculator.try_minute
        }
        InputRow {
            control: shade.calculator.result
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            ActionButton {
                control: shade.calculator.btn_close
                imageSequence: "2"
                Layout.fillWidth: true
            }
            ActionButton {
                control: shade.calculator.btn_calc_time
                imageSequence: "3"
                Layout.fillWidth: true
            }
            ActionButton {
                control: shade.calculator.btn_calc
                imageSequence: "1"
                Layout.fillWidth: true
            }
        }
    }
}

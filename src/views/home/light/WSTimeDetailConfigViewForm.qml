import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Views.HomeLight

WSTimeDetailConfigView {
    id: view

    objectName: "WSTimeDetailConfigView"

    EditorPage {
        title: view.lb_title.text
        back: view.back
        scroll: view.v_position
        bottomBar: [
            ActionButton {
                control: view.btn_submit
                imageSequence: "1"
            }
        ]

        ShadingRulesCard {
            view: view
        }
    }
    NumberPad {
        keypad: view.number_input
    }
    ChoicePanel {
        choices: view.input_panel
    }
}

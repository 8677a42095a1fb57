import QtQuick
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Warning

ConstraintConfigView {
    id: view

    objectName: "ConstraintConfigView"

    PageFrame {
        title: "约束保护"
        leading: [
            HeaderAction {
                control: view.btn_return
            }
        ]

        ViewTabsFrame {
            anchors.fill: parent
            control: view.tabs
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Config

ConfigurationView {
    id: view

    objectName: "ConfigurationView"

    PageFrame {
        title: "自动控制配置"
        leading: [
            HeaderAction {
                control: view.return_detail
            }
        ]
        trailing: [
            HeaderAction {
                control: view.orvel_funs
            },
            HeaderAction {
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.submit_config
                imageSequence: "1"
                width: 320
                height: Theme.touch
            },
            // Keeps the save at the bottom left, where other screens' messages point.
            Item {
                width: 720 - 2 * Theme.pad - 320 - Theme.gap
                height: 1
            }
        ]

        ViewTabsFrame {
            anchors.fill: parent
            control: view.ttv
        }
    }
    ConfigCopiesPanel {
        control: view.orvel_panel
    }
}

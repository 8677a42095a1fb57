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
                control: view.bt_exit
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.submit_config
                imageSequence: "1"
                height: Theme.touch
            },
            // Keeps the save at the bottom left, where other screens' messages point.
            Item {
                height: 1
                Layout.fillWidth: true
            },
            // Captioned as the server-copy warning names it.
            ActionButton {
                control: view.orvel_funs
                imageSequence: "2"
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

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Make

// The layout that both save screens share.
PageFrame {
    id: frame

    required property NamedConfigSaveView view

    title: frame.view.lb_title.text
    leading: [
        HeaderAction {
            control: frame.view.bt_back
        }
    ]
    trailing: [
        HeaderAction {
            control: frame.view.home
        },
        HeaderAction {
            control: frame.view.bt_exit
        }
    ]
    bottomBar: [
        ActionButton {
            control: frame.view.bt_save
            imageSequence: "1"
        }
    ]

    Section {
        x: Theme.pad
        y: Theme.pad
        width: parent.width - 2 * Theme.pad
        title: "保存当前配置"

        InputRow {
            control: frame.view.config_name
            placeholder: "例如：春季育苗"
            Layout.fillWidth: true
        }
        Text {
            text: "保存的是最近一次从控制器读取或保存生效的配置；尚未保存生效的修改不会包含在内。"
            wrapMode: Text.Wrap
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.muted
            Layout.fillWidth: true
        }
    }
}

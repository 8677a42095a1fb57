import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Make

// The layout that both list screens share.
PageFrame {
    id: frame

    required property NamedConfigListView view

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
            control: frame.view.bt_delete
            imageSequence: "2"
        },
        ActionButton {
            control: frame.view.bt_load
            imageSequence: "1"
        }
    ]

    TextRowList {
        id: list

        objectName: "datagrid"
        anchors.fill: parent
        anchors.margins: Theme.pad
        model: frame.view.datagrid
    }
    Text {
        anchors.centerIn: parent
        visible: list.count === 0
        text: "服务器上暂无配置"
        color: Theme.muted
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
    }
}

import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.HomeLight

// The shading rules and delays that both shading editors show.
ColumnLayout {
    id: card

    required property ShadingRulesView view

    spacing: Theme.gap
    Layout.fillWidth: true

    Section {
        title: "延时"
        Layout.fillWidth: true

        NumberRow {
            control: card.view.over_min_seconds
        }
        NumberRow {
            control: card.view.over_max_seconds
        }
    }
    Section {
        title: "新规则"
        Layout.fillWidth: true

        NumberRow {
            control: card.view.light_value
        }
        Text {
            text: "控制的网"
            color: Theme.text
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
        }
        ChoiceChips {
            objectName: "netlist"
            rows: card.view.netlist
        }
        NumberRow {
            control: card.view.net_position
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            ActionButton {
                control: card.view.btn_del_record
                imageSequence: "2"
                Layout.fillWidth: true
            }
            ActionButton {
                control: card.view.btn_add_record
                imageSequence: "3"
                Layout.fillWidth: true
            }
        }
    }
    Section {
        title: "遮阳规则（光照从高到低）"
        Layout.fillWidth: true

        ListTable {
            listName: "datagrid1"
            rows: card.view.datagrid1
            captions: ["光照 (lux)", "网", "位置"]
            empty: "还没有规则"
        }
    }
}

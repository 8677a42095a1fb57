import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.TriggerJob

TriggerJobDetailView {
    id: view

    objectName: "TriggerJobDetailView"

    component Bound: RowLayout {
        id: bound

        required property ConditionRow row

        visible: row.box.visible && row.inputs.length > 0
        spacing: 12
        Layout.fillWidth: true
        Layout.leftMargin: 56

        Repeater {
            model: bound.row.inputs

            RowLayout {
                id: field

                required property PanelInput modelData
                required property int index

                spacing: 12

                Text {
                    visible: field.index > 0
                    text: "至"
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                    color: Theme.muted
                }
                PanelField {
                    control: field.modelData
                    Layout.preferredWidth: 170
                }
            }
        }
        Text {
            text: bound.row.unit
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.muted
            Layout.fillWidth: true
        }
    }
    component Conditions: Section {
        id: card

        property var rows: []

        Layout.fillWidth: true

        Repeater {
            model: card.rows

            ColumnLayout {
                id: entry

                required property ConditionRow modelData

                visible: modelData.box.visible
                spacing: 4
                Layout.fillWidth: true

                CheckRow {
                    control: entry.modelData.box
                    Layout.fillWidth: true
                }
                Bound {
                    row: entry.modelData
                }
            }
        }
    }

    component BasicTab: ColumnLayout {
        id: tab

        required property TriggerJobDetailView modelData
        readonly property TriggerJobDetailView view: modelData

        objectName: "basic_group"
        visible: tab.view.tab === 0
        Layout.fillWidth: true
        spacing: Theme.gap

        Section {
            title: "任务"
            Layout.fillWidth: true

            NumberRow {
                control: tab.view.jobid
            }
            InputRow {
                control: tab.view.jobname
                placeholder: "例如：高温开风机"
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                RadioRow {
                    control: tab.view.rb_valid
                    Layout.fillWidth: true
                }
                RadioRow {
                    control: tab.view.rb_unvalid
                    Layout.fillWidth: true
                }
            }
        }
        Section {
            title: "执行时段"
            Layout.fillWidth: true

            TimeRow {
                control: tab.view.start
            }
            TimeRow {
                control: tab.view.end
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                ActionButton {
                    control: tab.view.complete_begin
                    imageSequence: "1"
                    Layout.fillWidth: true
                }
                ActionButton {
                    control: tab.view.complete_end
                    imageSequence: "1"
                    Layout.fillWidth: true
                }
            }
        }
        Section {
            title: "执行方式"
            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                RadioRow {
                    control: tab.view.once_a_day
                    Layout.fillWidth: true
                }
                RadioRow {
                    control: tab.view.repeat
                    Layout.fillWidth: true
                }
            }
            NumberRow {
                control: tab.view.break_seconds
                enabled: tab.view.repeat.checked
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                RadioRow {
                    control: tab.view.trig_ontime
                    Layout.fillWidth: true
                }
                RadioRow {
                    control: tab.view.trig_bycond
                    Layout.fillWidth: true
                }
            }
            NumberRow {
                control: tab.view.delay_seconds
            }
            CheckRow {
                control: tab.view.check_condition
                Layout.fillWidth: true
            }
        }
    }
    component SwitchesTab: Section {
        id: tab

        required property TriggerJobDetailView modelData
        readonly property TriggerJobDetailView view: modelData

        objectName: "switch_group"
        visible: tab.view.tab === 1
        Layout.fillWidth: true
        title: "任务执行时的开关设备"

        GridLayout {
            columns: 2
            columnSpacing: 28
            Layout.fillWidth: true

            Repeater {
                model: tab.view.devices.switches

                SwitchRow {
                    required property DeviceSlot modelData

                    control: modelData.toggle
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
    component ConditionsTab: ColumnLayout {
        id: tab

        required property TriggerJobDetailView modelData
        readonly property TriggerJobDetailView view: modelData

        objectName: "condit_groups"
        visible: tab.view.tab === 2
        Layout.fillWidth: true
        spacing: Theme.gap

        Section {
            visible: !tab.view.selectedCond
            title: "触发条件"
            Layout.fillWidth: true

            Text {
                text: "这个任务按时间触发，不检查条件。在“基本”页选择“按条件触发”后可以设置条件。"
                wrapMode: Text.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.fontBody
                color: Theme.muted
                Layout.fillWidth: true
            }
        }
        Conditions {
            title: "室内条件"
            rows: tab.view.conditionsOf("zone")
            visible: tab.view.selectedCond
        }
        Conditions {
            title: "气象站条件"
            rows: tab.view.conditionsOf("station")
            visible: tab.view.selectedCond
        }
        Conditions {
            objectName: "gnd_group"
            title: "土壤条件"
            rows: tab.view.conditionsOf("soil")
            visible: tab.view.selectedCond
        }
    }
    component NetsTab: Section {
        id: tab

        required property TriggerJobDetailView modelData
        readonly property TriggerJobDetailView view: modelData

        objectName: "nets_group"
        visible: tab.view.tab === 3
        Layout.fillWidth: true
        title: "任务执行时的卷帘和网"

        Repeater {
            model: tab.view.nets

            ColumnLayout {
                id: motor

                required property NetOutput modelData

                spacing: 4
                Layout.fillWidth: true

                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true

                    SwitchRow {
                        control: motor.modelData.toggle
                        Layout.fillWidth: true
                    }
                    Text {
                        text: "位置"
                        font.family: Theme.font
                        font.pixelSize: Theme.fontSmall
                        color: Theme.muted
                    }
                    PanelField {
                        control: motor.modelData.position
                        Layout.preferredWidth: 150
                    }
                }
                CheckRow {
                    control: motor.modelData.asIf
                    Layout.fillWidth: true
                    Layout.leftMargin: 40
                }
            }
        }
    }
    PageFrame {
        title: "条件任务"
        leading: [
            HeaderAction {
                control: view.btn_cancel
            }
        ]
        bottomBar: [
            ActionButton {
                control: view.btn_cancel
                imageSequence: "1"
            },
            ActionButton {
                control: view.bt_save
                imageSequence: "3"
            }
        ]

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                PaneTab {
                    objectName: view.btn_basic.name
                    text: view.btn_basic.label
                    chrome: view.btn_basic.chromeColor
                    current: view.tab === 0
                    Layout.fillWidth: true
                    onPicked: view.btn_basic.trigger()
                }
                PaneTab {
                    objectName: view.btn_switchers.name
                    text: view.btn_switchers.label
                    chrome: view.btn_switchers.chromeColor
                    current: view.tab === 1
                    Layout.fillWidth: true
                    onPicked: view.btn_switchers.trigger()
                }
                PaneTab {
                    objectName: view.btn_condit.name
                    text: view.btn_condit.label
                    chrome: view.btn_condit.chromeColor
                    current: view.tab === 2
                    Layout.fillWidth: true
                    onPicked: view.btn_condit.trigger()
                }
                PaneTab {
                    objectName: view.btn_nets.name
                    text: view.btn_nets.label
                    chrome: view.btn_nets.chromeColor
                    current: view.tab === 3
                    Layout.fillWidth: true
                    onPicked: view.btn_nets.trigger()
                }
            }
            Flickable {
                clip: true
                contentHeight: pages.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: pages

                    width: parent.width
                    spacing: Theme.gap

                    // Each tab is built when first shown, and kept.
                    Repeater {
                        model: view.shownTabs[0] ? [view] : []

                        BasicTab {
                        }
                    }
                    // Each tab is built when first shown, and kept.
                    Repeater {
                        model: view.shownTabs[1] ? [view] : []

                        SwitchesTab {
                        }
                    }
                    // Each tab is built when first shown, and kept.
                    Repeater {
                        model: view.shownTabs[2] ? [view] : []

                        ConditionsTab {
                        }
                    }
                    // Each tab is built when first shown, and kept.
                    Repeater {
                        model: view.shownTabs[3] ? [view] : []

                        NetsTab {
                        }
                    }
                }
            }
        }
    }
    NumberPad {
        keypad: view.number_input
    }
    NumberPad {
        keypad: view.time_input
    }
    ChoicePanel {
        choices: view.input_panel
    }
}

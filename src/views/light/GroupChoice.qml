import QtQuick
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Light

// The chosen period-light group and the button that opens the choice.
RowLayout {
    id: row

    required property PeriodGroupPicker picker

    spacing: 16
    Layout.fillWidth: true

    Column {
        Layout.fillWidth: true

        Text {
            text: "补光组"
            color: Theme.muted
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
        }
        Text {
            objectName: "device_name"
            text: row.picker.device_name.text !== "" ? row.picker.device_name.text + "（编号 " + row.picker.device_id.text + "）" : "未选择"
            color: row.picker.device_name.text !== "" ? Theme.text : Theme.disabled
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
        }
    }
    ActionButton {
        control: row.picker.btn_show_select_panel
        imageSequence: "3"
    }
}

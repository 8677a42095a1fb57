import QtQuick
import QtQuick.Layouts
import Tendwell.Widgets
import Tendwell.Skin
import Tendwell.Style

// A captioned toggle switch bound to a view's ToggleValue.
RowLayout {
    id: row

    required property ToggleValue control

    visible: control.visible
    spacing: 12
    Layout.fillWidth: true
    Layout.minimumHeight: Theme.touch

    Text {
        text: row.control.label
        font.family: Theme.font
        font.pixelSize: Theme.fontBody
        color: row.control.enabled ? Theme.text : Theme.muted
        // A long device name shrinks to the small size before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideRight
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(implicitWidth, 4 * Theme.fontBody)
    }
    HouseToggleSwitchSkin {
        objectName: row.control.name
        checked: row.control.checked
        enabled: row.control.enabled
        Accessible.name: row.control.label
        onClicked: row.control.click(checked)
    }
}

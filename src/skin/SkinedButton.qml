import QtQuick
import Tendwell.Skin
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tendwell.Style

// The push button of most screens; its background is chosen once by imageSequence.
Button {
    id: control

    property var imageSequence: null
    property string iconName: ""
    // Buttons that say so share their row's width, such as a bar of four.
    property bool fillsRow: false
    // Set by a button whose colour follows its state; "" keeps the chosen background.
    property string chromeColor: ""
    property int chosen: 0
    readonly property bool up: enabled && !down && !hovered
    readonly property real labelWidth: Math.ceil(label.advanceWidth) + 2
    // The icon gives way first when the button is narrow.
    readonly property bool roomForIcon: iconName !== "" && availableWidth >= labelWidth + 54
    readonly property color ink: !enabled ? Theme.muted : down ? Theme.inverse : chromeColor !== "" ? ButtonSkins.inkOn(chromeColor) : hovered ? Theme.inverse : ButtonSkins.ink(chosen)

    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(200, labelWidth + (iconName !== "" ? 54 : 0) + leftPadding + rightPadding)
    padding: 18
    leftPadding: 14
    rightPadding: 14
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    Accessible.name: text
    // In a row of buttons each takes its share and may shrink to fit.
    Layout.fillWidth: fillsRow
    Layout.minimumWidth: 120
    // The background is chosen once, when the button is first built.
    Component.onCompleted: chosen = ButtonSkins.choose(imageSequence)

    TextMetrics {
        id: label

        font: control.font
        text: control.text
    }

    background: StyledButtonSkin {
        control: control
        chosen: control.chosen
        chrome: control.chromeColor
    }
    contentItem: Item {
        implicitWidth: control.labelWidth + (control.iconName !== "" ? 54 : 0)
        implicitHeight: 44

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon {
                name: control.iconName
                dark: control.enabled && control.ink !== Theme.inverse
                visible: control.roomForIcon
                width: 44
                height: 44
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                width: Math.min(control.labelWidth, control.availableWidth - (control.roomForIcon ? 54 : 0))
                text: control.text
                font: control.font
                color: control.ink
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}

import QtQuick
import Tendwell.Widgets
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tendwell.Style

// A captioned text input bound to a view's TextValue.
ColumnLayout {
    id: row

    required property TextValue control
    property string iconName
    property string placeholder
    property bool secret: false
    property string fontFamily: Theme.font

    visible: control.visible
    enabled: control.enabled
    spacing: 8

    Text {
        text: row.control.label
        font.family: row.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.muted
    }
    TextField {
        objectName: row.control.name
        Layout.fillWidth: true
        implicitHeight: Theme.touch
        leftPadding: row.iconName ? 80 : 24
        rightPadding: 24
        text: row.control.text
        readOnly: row.control.readOnly
        placeholderText: row.placeholder
        font.family: row.fontFamily
        font.pixelSize: Theme.fontBody
        color: Theme.text
        placeholderTextColor: Theme.disabled
        echoMode: row.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "●"
        inputMethodHints: row.secret ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText : Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        Accessible.name: row.control.label
        onTextEdited: row.control.text = text

        background: Rectangle {
            radius: 16
            color: Theme.input
            border.width: parent.activeFocus ? 3 : 1
            border.color: parent.activeFocus ? Theme.accent : Theme.line

            Icon {
                name: row.iconName
                dark: true
                visible: row.iconName !== ""
                width: 40
                height: 40
                x: 24
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}

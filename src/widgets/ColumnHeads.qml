import QtQuick
import QtQuick.Layouts
import Tendwell.Style

// The captions over a TextRowList's columns, spaced as its rows are.
RowLayout {
    id: heads

    property var texts: []

    spacing: 16

    Item {
        Layout.preferredWidth: 8
    }
    Repeater {
        model: heads.texts

        Text {
            required property string modelData

            text: modelData
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            color: Theme.muted
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 100
        }
    }
    Item {
        Layout.preferredWidth: 8
    }
}

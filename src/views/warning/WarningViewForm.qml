import QtQuick
import Tendwell.Style
import Tendwell.Widgets
import Tendwell.Views.Warning

WarningView {
    id: view

    objectName: "WarningView"

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    ViewTabsFrame {
        anchors.fill: parent
        control: view.tvv
    }
}

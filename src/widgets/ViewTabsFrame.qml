import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tendwell.Style
import Tendwell.Skin
import Tendwell.Widgets

// The tabs of a hub: the views they show above, the tab bar below. A tab whose
// screen this build lacks is disabled and says so.
HouseTabbedViewNavigairSkin {
    id: host

    required property ViewTabs control

    objectName: control.name

    tabs: Repeater {
        model: host.control.tabs

        TabButton {
            required property var modelData

            objectName: modelData.name
            text: modelData.caption
            enabled: modelData.enabled
            height: Theme.touch
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            Accessible.name: modelData.caption
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: host.currentIndex

        Repeater {
            model: host.control.tabs

            Item {
                id: page

                required property var modelData

                EmbeddedView {
                    anchors.fill: parent
                    kind: page.modelData.kind
                    active: page.StackLayout.isCurrentItem
                }
                Text {
                    anchors.centerIn: parent
                    visible: !page.modelData.enabled
                    text: "“" + page.modelData.caption + "”尚未提供"
                    color: Theme.muted
                    font.family: Theme.font
                    font.pixelSize: Theme.fontBody
                }
            }
        }
    }
}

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
    // Once the tabs are there: the bar starts on its first tab otherwise.
    currentIndex: tabRow.count > control.first ? control.first : 0

    tabs: Repeater {
        id: tabRow

        model: host.control.tabs

        TabButton {
            id: tab

            required property var modelData

            objectName: modelData.name
            text: modelData.caption
            enabled: modelData.enabled
            height: Theme.touch
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            Accessible.name: modelData.caption
            background: Rectangle {
                color: tab.checked ? Theme.accentSoft : Theme.card

                Rectangle {
                    width: parent.width
                    height: 6
                    anchors.bottom: parent.bottom
                    visible: tab.checked
                    color: Theme.accent
                }
            }
            contentItem: Text {
                text: tab.text
                font: tab.font
                color: !tab.enabled ? Theme.disabled : tab.checked ? Theme.accent : Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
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
                    framed: page.modelData.framed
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

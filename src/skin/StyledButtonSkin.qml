import QtQuick
import Tendwell.Skin
import QtQuick.Templates as T
import Tendwell.Style

// Draws a push button: the chosen background when up (the base one when none
// was chosen), the shared pressed, hover and disabled looks otherwise.
RoundedFill {
    required property T.AbstractButton control
    property int chosen: 0
    property string chrome: ""
    readonly property string skinState: !control.enabled ? "disabled" : control.down ? "down" : control.hovered ? "over" : "up"

    radius: Theme.radius
    border.width: skinState === "up" && chrome === "" && ButtonSkins.edge(chosen) !== ButtonSkins.fill(chosen) ? 3 : 0
    border.color: ButtonSkins.edge(chosen)
    // A colour that tells the button's state (a running start button's red) stays under the pointer.
    color: skinState === "disabled" ? "#D5DBD6" : skinState === "down" ? (ButtonSkins.ownPressed(chosen) ? "#0B3D20" : "#12472A") : chrome !== "" ? chrome : skinState === "over" ? "#2C7F4A" : ButtonSkins.fill(chosen)
}

import QtQuick

// A coloured button with four square corners; its caption is public.
ColorButtonBase {
    readonly property Text btn_label: caption
}

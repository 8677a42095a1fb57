import QtQuick

// A coloured button with four rounded corners.
ColorButtonBase {
    roundLeft: true
    roundRight: true
}

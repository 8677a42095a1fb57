import QtQuick

// A coloured button rounded on its left.
ColorButtonBase {
    roundLeft: true
}

import QtQuick

// A coloured button rounded on its right.
ColorButtonBase {
    roundRight: true
}

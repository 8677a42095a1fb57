import QtQuick

// A tap that chooses however long the finger rests: a gloved thumb presses
// slowly, and a plain TapHandler drops a press held past its long-press time.
TapHandler {
    // Seconds; long enough never to be reached, short enough for the timer's milliseconds.
    longPressThreshold: 1000000
}

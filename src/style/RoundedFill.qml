import QtQuick

// A filled rounded rectangle. Scaled, the software renderer leaves pale seams
// where a corner meets the straight parts; two straight bands of the fill,
// inside the border, cover those joins.
Rectangle {
    id: fill

    Rectangle {
        visible: fill.radius > 0
        x: fill.border.width
        y: fill.radius - 1
        width: fill.width - 2 * fill.border.width
        height: Math.max(0, fill.height - 2 * fill.radius + 2)
        color: fill.color
    }
    Rectangle {
        visible: fill.radius > 0
        x: fill.radius - 1
        y: fill.border.width
        width: Math.max(0, fill.width - 2 * fill.radius + 2)
        height: fill.height - 2 * fill.border.width
        color: fill.color
    }
}

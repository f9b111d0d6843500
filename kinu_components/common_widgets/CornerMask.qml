pragma ComponentBehavior: Bound
import QtQuick

// Rounds the corners of what lies beneath (a picture) by painting the area
// outside a `radius` quarter circle in each corner in `color`, the colour
// around it. Painted once, unlike a live mask.
Item {
    id: root

    property real radius: 10
    property color color: "white"

    Repeater {
        model: 4

        delegate: Canvas {
            id: corner

            required property int index

            x: index % 2 === 0 ? 0 : root.width - width
            y: index < 2 ? 0 : root.height - height
            width: root.radius
            height: root.radius
            rotation: [0, 90, 270, 180][index]

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = root.color
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, 0)
                ctx.arc(width, height, width, 1.5 * Math.PI, Math.PI, true)
                ctx.closePath()
                ctx.fill()
            }
        }
    }
}

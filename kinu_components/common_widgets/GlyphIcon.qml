import QtQuick
import Kinu.Components

// The few vector marks the assets do not carry, drawn on a 24 grid: "check",
// "arrowLeft", "arrowRight" (small solid triangles) and "error" (a disc with
// an exclamation mark).
Canvas {
    id: root

    property string glyph: "check"
    property color color: Theme.colors.onAccent

    implicitWidth: 24
    implicitHeight: 24

    onColorChanged: requestPaint()
    onGlyphChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.scale(width / 24, height / 24)
        ctx.fillStyle = root.color
        ctx.beginPath()
        if (glyph === "check") {
            ctx.moveTo(9, 16.17)
            ctx.lineTo(4.83, 12)
            ctx.lineTo(3.41, 13.41)
            ctx.lineTo(9, 19)
            ctx.lineTo(21, 7)
            ctx.lineTo(19.59, 5.59)
            ctx.closePath()
            ctx.fill()
        } else if (glyph === "arrowLeft") {
            ctx.moveTo(14, 7)
            ctx.lineTo(9, 12)
            ctx.lineTo(14, 17)
            ctx.closePath()
            ctx.fill()
        } else if (glyph === "arrowRight") {
            ctx.moveTo(10, 17)
            ctx.lineTo(15, 12)
            ctx.lineTo(10, 7)
            ctx.closePath()
            ctx.fill()
        } else if (glyph === "error") {
            ctx.arc(12, 12, 10, 0, 2 * Math.PI, false)
            ctx.closePath()
            ctx.fill()
            ctx.globalCompositeOperation = "destination-out"
            ctx.fillRect(11, 15, 2, 2)
            ctx.fillRect(11, 7, 2, 6)
        }
    }
}

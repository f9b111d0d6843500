import QtQuick
import Kinu.Components

// An indeterminate circular progress indicator: a quarter-open arc of
// `strokeWidth` in `color`, painted once and turned by the render thread.
Item {
    id: root

    property real strokeWidth: 4
    property color color: Theme.colors.kinuNavy

    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Loading")

    Canvas {
        id: arc

        anchors.fill: parent
        onColorChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        property color color: root.color

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = (Math.min(width, height) - root.strokeWidth) / 2
            ctx.lineWidth = root.strokeWidth
            ctx.strokeStyle = root.color
            ctx.lineCap = "butt"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI)
            ctx.stroke()
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
}

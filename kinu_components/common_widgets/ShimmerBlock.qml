import QtQuick
import Kinu.Components

// A shape of a loading placeholder. With `shimmering` (the default) it is a
// grey block with the light band of ShimmerBand passing over it; without, a
// white shape. The sweep is the block's own animation, so it stops with the
// block and never outlives it.
Rectangle {
    id: root

    property bool shimmering: true
    readonly property bool running: shimmering && visible
    property real phase
    readonly property var stops: running ? ShimmerBand.bandStops(phase, mapToItem(null, 0, 0).x, width, Window.width) : [0, 0.5, 1]

    color: "white"
    gradient: shimmering ? band : null

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: ShimmerBand.periodMs
        loops: Animation.Infinite
        running: root.running
    }

    Gradient {
        id: band

        orientation: Gradient.Horizontal

        GradientStop {
            position: root.stops[0]
            color: ShimmerBand.baseColor
        }
        GradientStop {
            position: root.stops[1]
            color: ShimmerBand.highlightColor
        }
        GradientStop {
            position: root.stops[2]
            color: ShimmerBand.baseColor
        }
    }
}

import QtQuick
import Kinu.Components

// A shape of a loading placeholder. With `shimmering` (the default) it is a
// grey block under the module's one shimmer, the light band of ShimmerClock
// passing over it; without, a white shape.
Rectangle {
    id: root

    property bool shimmering: true
    readonly property bool running: shimmering && visible
    readonly property var stops: running ? ShimmerClock.bandStops(ShimmerClock.phase, mapToItem(null, 0, 0).x, width, Window.width) : [0, 0.5, 1]

    color: "white"
    gradient: shimmering ? band : null

    // Whether this block keeps the clock running.
    property bool holdsClock: false

    function followClock() {
        if (running === holdsClock)
            return
        holdsClock = running
        if (holdsClock)
            ShimmerClock.acquire()
        else
            ShimmerClock.release()
    }

    onRunningChanged: followClock()
    Component.onCompleted: followClock()
    Component.onDestruction: {
        if (holdsClock)
            ShimmerClock.release()
    }

    Gradient {
        id: band

        orientation: Gradient.Horizontal

        GradientStop {
            position: root.stops[0]
            color: ShimmerClock.baseColor
        }
        GradientStop {
            position: root.stops[1]
            color: ShimmerClock.highlightColor
        }
        GradientStop {
            position: root.stops[2]
            color: ShimmerClock.baseColor
        }
    }
}

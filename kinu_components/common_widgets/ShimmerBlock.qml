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
    // The band pattern is one scene wide and slides from one scene width
    // before the scene to one after it; `bandAt` gives where a point of the
    // pattern lies along this block (it may be outside 0..1).
    readonly property real sceneWidth: Math.max(1, Window.width)
    readonly property real bandStart: -sceneWidth + phase * 3 * sceneWidth - mapToItem(null, 0, 0).x

    function bandAt(fraction: real): real {
        return width > 0 ? (bandStart + fraction * sceneWidth) / width : fraction;
    }

    color: Theme.colors.surface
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
            position: root.running ? root.bandAt(0.35) : 0
            color: ShimmerBand.baseColor
        }
        GradientStop {
            position: root.running ? root.bandAt(0.5) : 0.5
            color: ShimmerBand.highlightColor
        }
        GradientStop {
            position: root.running ? root.bandAt(0.65) : 1
            color: ShimmerBand.baseColor
        }
    }
}

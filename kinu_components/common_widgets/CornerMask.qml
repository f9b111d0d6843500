pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// Rounds the corners of what lies beneath (a picture or a video) by drawing the area outside a
// `radius` quarter circle in each corner in `color`, the colour of the surface around it. One
// generated picture (image://corner), turned for each corner, asked at the corner's size: the
// toolkit asks a provider's picture at the screen's pixel ratio, so it comes one texel to a
// device pixel.
Item {
    id: root

    property real radius: 10
    property color color: Theme.colors.surface

    readonly property url cornerSource: KinuImages.corner(root.color)
    readonly property int cornerSide: Math.ceil(root.radius)

    Repeater {
        model: root.radius > 0 ? 4 : 0

        delegate: Image {
            required property int index

            x: index % 2 === 0 ? 0 : root.width - width
            y: index < 2 ? 0 : root.height - height
            width: root.radius
            height: root.radius
            rotation: [0, 90, 270, 180][index]
            source: root.cornerSource
            sourceSize.width: root.cornerSide
            sourceSize.height: root.cornerSide
            smooth: true
        }
    }
}

import QtQuick
import Kinu.Components

// The module's one drop shadow. Fill it onto the shape it belongs to and
// declare it before that shape. It draws a picture of the blurred rounded
// rectangle made once per radius, blur, offset and colour (a stretched
// nine-patch, or one of the exact size for small shapes), never a blur of
// live content. With `surfaceColor` the picture also carries the shape's
// own fill, so card and shadow are drawn as one piece; the owner then draws
// its fill only while the shadow is off (`drawn` false). The fill replaces
// the shadow under the shape, so a translucent one keeps its own colour.
// Nothing is drawn when the colour theme's hideDropShadow is set.
Item {
    id: root

    // Corner radius of the shape.
    property real radius: 0
    property real blur: 6
    property real offsetX: 0
    property real offsetY: 3
    property color color: Theme.colors.shadow
    property color surfaceColor: "transparent"
    // The owner's own switch (RoundedButton.hideDropShadow, elevation 0, ...).
    property bool shown: true

    readonly property bool drawn: shown && !Theme.colors.hideDropShadow
    readonly property shadowLayout layout: drawn ? KinuImages.shadow(width, height, radius, blur, color, offsetX, offsetY, surfaceColor) : KinuImages.noShadow

    visible: drawn

    BorderImage {
        x: -root.layout.margin
        y: -root.layout.margin
        width: root.width + 2 * root.layout.margin
        height: root.height + 2 * root.layout.margin
        source: root.layout.source
        border.left: root.layout.border
        border.right: root.layout.border
        border.top: root.layout.border
        border.bottom: root.layout.border
        smooth: true
    }
}

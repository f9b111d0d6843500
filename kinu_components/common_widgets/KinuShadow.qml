import QtQuick
import QtQuick.Window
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
    // The picture is made in device pixels at the screen's pixel ratio,
    // which the toolkit takes a picture from the image providers to be at,
    // so its corners and edges are drawn one picture pixel per screen pixel.
    readonly property real ratio: Math.max(1, Screen.devicePixelRatio)
    readonly property shadowLayout layout: drawn ? KinuImages.shadow(width * ratio, height * ratio, radius * ratio, blur * ratio, color, offsetX * ratio, offsetY * ratio, surfaceColor) : KinuImages.noShadow
    readonly property real margin: layout.margin / ratio
    readonly property int border: Math.floor(layout.border / ratio)

    visible: drawn

    BorderImage {
        objectName: "shadowPicture"
        x: -root.margin
        y: -root.margin
        width: root.width + 2 * root.margin
        height: root.height + 2 * root.margin
        source: root.layout.source
        border.left: root.border
        border.right: root.border
        border.top: root.border
        border.bottom: root.border
        smooth: true
    }
}

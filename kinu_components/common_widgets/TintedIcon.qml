import QtQuick
import Kinu.Components

// A single-colour SVG asset ("assets/icon_close.svg") in `color`, rendered
// at its drawn size by the tinted-icon provider (the SVG's own size, 24, when
// no size is set).
Image {
    property string asset
    property color color: Theme.colors.iconsColor

    source: KinuImages.tinted(asset, color)
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
}

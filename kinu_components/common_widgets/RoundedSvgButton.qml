import QtQuick
import Kinu.Components

// The SVG form of RoundedButton: the asset `source` ("assets/icon_close.svg")
// tinted `foregroundColor`, 35 across with 8 of padding by default.
RoundedButton {
    id: root

    property string source
    property color foregroundColor: Theme.colors.iconsColor

    contentItem: TintedIcon {
        asset: root.source
        color: root.foregroundColor
        // The back and next arrows point along the reading direction.
        mirror: root.mirrored && /icon_arrow_(back|next)\.svg$/.test(root.source)
    }
}

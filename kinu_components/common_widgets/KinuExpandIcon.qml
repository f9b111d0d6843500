import QtQuick
import Kinu.Components

// The expansion mark of a panel: a 35 icon with 16 at the sides and 24 above
// and below, a gold check mark when expanded, else a chevron in `color`.
Item {
    id: root

    property bool isExpanded: false
    property color color: Theme.colors.kinuBlack

    implicitWidth: 35 + 32
    implicitHeight: 35 + 48

    GlyphIcon {
        anchors.centerIn: parent
        width: 35
        height: 35
        visible: root.isExpanded
        glyph: "check"
        color: Theme.colors.highlight
    }

    TintedIcon {
        anchors.centerIn: parent
        width: 35
        height: 35
        visible: !root.isExpanded
        asset: "assets/icon_arrow_down.svg"
        color: root.color
    }
}

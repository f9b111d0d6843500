import QtQuick
import Kinu.Components

// The "done" badge: a gold circle `size` across with a white check mark
// `size` - 8 across and a drop shadow (0x29000000, 0 by 3, blur 6).
Item {
    id: root

    property real size: 35

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Done")

    KinuShadow {
        id: shadow

        anchors.fill: circle
        surfaceColor: Theme.colors.highlight
        radius: width / 2
        color: Theme.colors.shadow
        offsetX: 0
        offsetY: 3
        blur: 6
    }

    Rectangle {
        id: circle

        anchors.fill: parent
        radius: width / 2
        color: shadow.drawn ? "transparent" : Theme.colors.highlight
    }

    GlyphIcon {
        anchors.centerIn: parent
        width: root.size - 8
        height: root.size - 8
        glyph: "check"
        color: Theme.colors.onAccent
    }
}

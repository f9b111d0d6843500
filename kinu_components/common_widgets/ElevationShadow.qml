import QtQuick
import Kinu.Components

// The shadow of a surface raised by `elevation` (buttons, app bars, panels),
// drawn with the one shadow implementation.
KinuShadow {
    property real elevation: 0

    shown: elevation > 0
    blur: elevation * 2
    offsetX: 0
    offsetY: elevation / 2
    color: Theme.colors.shadow
}

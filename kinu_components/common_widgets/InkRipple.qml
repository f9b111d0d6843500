import QtQuick
import Kinu.Components
import QtQuick.Controls.Material.impl as MaterialImpl

// The touch ripple of the module's controls: a wave from the press point and
// a highlight while pressed, clipped to `clipRadius`. Set `anchor` to the
// button so the wave starts where it was pressed.
MaterialImpl.Ripple {
    clip: true
    color: Theme.colors.ripple
}

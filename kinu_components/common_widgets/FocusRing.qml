import QtQuick
import QtQuick.Templates as T
import Kinu.Components

// The mark of the control holding the keyboard's focus, declared inside that
// control: a ring in the theme's primary colour, 2 wide and 3 outside the
// control's edge, drawn while the focus came from the keyboard.
Rectangle {
    readonly property T.Control control: parent as T.Control

    anchors.fill: parent
    anchors.margins: -3
    z: 100
    visible: control !== null && control.visualFocus
    color: "transparent"
    radius: Theme.app.buttonRadius + 3
    border.width: 2
    border.color: Theme.app.primary
}

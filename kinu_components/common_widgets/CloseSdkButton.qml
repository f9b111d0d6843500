import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The plain close icon (white, 20 by 20, 16 of margin at its right): leaves
// the module.
AbstractButton {
    id: root

    text: qsTr("Close")
    implicitWidth: 20 + rightPadding
    implicitHeight: 20
    padding: 0
    rightPadding: 16
    focusPolicy: Qt.TabFocus
    FocusRing {}
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: TintedIcon {
        asset: "assets/icon_close.svg"
        color: Theme.app.onPrimary
        width: 20
        height: 20
    }

    background: Item {
        InkRipple {
            width: 20
            height: 20
            clipRadius: 10
            anchor: root
            pressed: root.pressed
            active: root.down
        }
    }

    onClicked: ModuleExit.exitSDK()
}

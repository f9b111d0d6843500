import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// A white circle `size` across holding `child` inside `padding` on every
// side, with a drop shadow (0x14000000, 0 by 3, blur 6) unless
// `hideDropShadow`, and a circular ripple. `text` is its accessible name.
// With `acceptsDoubleTap`, a single tap is reported once no second tap
// followed (300 ms), a double tap as `doubleTap` only.
AbstractButton {
    id: root

    property Component child
    property real size: 35
    property bool hideDropShadow: false
    property bool acceptsDoubleTap: false

    signal tap
    signal doubleTap

    implicitWidth: size
    implicitHeight: size
    padding: 8
    focusPolicy: Qt.TabFocus
    FocusRing {
        radius: width / 2
    }
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: Loader {
        sourceComponent: root.child
    }

    // The circle and its shadow are one picture while the shadow is drawn.
    KinuShadow {
        id: shadow

        z: -2
        anchors.fill: parent
        radius: width / 2
        color: Theme.colors.softShadow
        surfaceColor: Theme.colors.surface
        offsetX: 0
        offsetY: 3
        blur: 6
        shown: !root.hideDropShadow
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: shadow.drawn ? "transparent" : Theme.colors.surface
        }

        InkRipple {
            anchors.fill: parent
            clipRadius: width / 2
            anchor: root
            pressed: root.pressed
            active: root.down
        }
    }

    Timer {
        id: singleTap

        interval: 300
        onTriggered: root.tap()
    }

    onClicked: {
        if (acceptsDoubleTap)
            singleTap.restart()
        else
            root.tap()
    }
    onDoubleClicked: {
        if (acceptsDoubleTap) {
            singleTap.stop()
            root.doubleTap()
        }
    }
}

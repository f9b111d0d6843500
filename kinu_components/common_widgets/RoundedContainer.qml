import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// A card of `color` with `borderRadius` corners and a drop shadow (0x29000000,
// 2 by 3, blur 6 by default; `dropShadow: false` for none) holding the items
// declared inside. With `tappable` the whole card is a button (`tap`, named
// `accessibleName`, described by `accessibleDescription`) with a ripple clipped to its corners. Its size follows
// its content unless set.
Item {
    id: root

    default property alias content: card.data
    property real borderRadius: Theme.mediumRadius
    property color color: Theme.colors.surface
    property bool dropShadow: true
    property color shadowColor: Theme.colors.shadow
    property real shadowOffsetX: 2
    property real shadowOffsetY: 3
    property real shadowBlur: 6
    property bool tappable: false
    property string accessibleName
    property string accessibleDescription

    signal tap

    implicitWidth: card.childrenRect.x + card.childrenRect.width
    implicitHeight: card.childrenRect.y + card.childrenRect.height

    // Card and shadow are one picture while the shadow is drawn.
    KinuShadow {
        id: shadow

        anchors.fill: card
        surfaceColor: root.color
        radius: root.borderRadius
        color: root.shadowColor
        offsetX: root.shadowOffsetX
        offsetY: root.shadowOffsetY
        blur: root.shadowBlur
        shown: root.dropShadow
    }

    Rectangle {
        id: card

        anchors.fill: parent
        radius: root.borderRadius
        color: shadow.drawn ? "transparent" : root.color
    }

    AbstractButton {
        id: button

        anchors.fill: parent
        visible: root.tappable
        enabled: root.tappable
        text: root.accessibleName
        focusPolicy: Qt.TabFocus
        FocusRing {}
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.description: root.accessibleDescription
        Accessible.onPressAction: if (enabled) clicked()
        background: InkRipple {
            clipRadius: root.borderRadius
            anchor: button
            pressed: button.pressed
            active: button.down
        }
        onClicked: root.tap()
    }
}

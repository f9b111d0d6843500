import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// One choice of a builder question: a white box of its size with small
// rounded corners and the theme's drop shadow, bordered in the session
// colour when selected; the text centred in the body style, navy and bold
// when selected. A tap anywhere on the box reports `tap`.
AbstractButton {
    id: root

    property bool selected: false

    signal tap

    implicitWidth: 75
    implicitHeight: 75
    padding: 4
    focusPolicy: Qt.TabFocus
    FocusRing {}
    checkable: false
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font.family: Theme.text.bodyMedium.family
        font.pixelSize: Theme.text.bodyMedium.pixelSize
        font.weight: root.selected ? 700 : Theme.text.bodyMedium.weight
        color: root.selected ? Theme.colors.kinuNavy : Theme.text.bodyColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }

    // The box and its shadow are one picture while the shadow is drawn.
    KinuShadow {
        id: shadow

        z: -2
        anchors.fill: parent
        surfaceColor: Theme.colors.surface
        radius: Theme.smallRadius
        color: Theme.colors.shadow
        offsetX: 0
        offsetY: 3
        blur: 6
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: Theme.smallRadius
            color: shadow.drawn ? "transparent" : Theme.colors.surface
            border.width: 2
            border.color: root.selected ? Theme.colors.session : Theme.colors.surface
        }

        InkRipple {
            anchors.fill: parent
            clipRadius: Theme.smallRadius
            anchor: root
            pressed: root.pressed
            active: root.down
            color: Theme.colors.divider
        }
    }

    onClicked: root.tap()
}

import QtQuick
import Kinu.Components

// One card of the session overview: a white card with small corners holding,
// 12 inside, an IconLabel with a 24 icon. `contentHeight` is what the label
// needs, so that the two cards of a row can share the taller height.
RoundedContainer {
    id: root

    property string icon
    property string text
    readonly property real contentHeight: label.implicitHeight + 24

    implicitHeight: contentHeight
    borderRadius: Theme.smallRadius

    IconLabel {
        id: label

        x: 12
        y: 12
        width: root.width - 24
        icon: root.icon
        text: root.text
        size: 24
    }
}

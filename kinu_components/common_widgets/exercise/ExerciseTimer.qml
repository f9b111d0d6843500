import QtQuick
import Kinu.Components

// The seconds left of an exercise, centred in a box 55 high (as high as the
// text where large text needs more), in display-medium `color` with a raised
// shadow (none where the theme hides drop shadows). Folded, the box closes to
// nothing over 500 ms, as it does while the instructions show.
Item {
    id: root

    property alias text: label.text
    property alias color: label.color
    property alias timerObjectName: label.objectName
    property bool folded: false
    readonly property real openHeight: Math.max(55, label.implicitHeight)

    height: folded ? 0 : openHeight
    clip: true

    Behavior on height {
        NumberAnimation {
            duration: 500
            easing.type: Easing.InOutQuad
        }
    }

    Text {
        id: label

        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font: Theme.text.displayMedium
        style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
        styleColor: Theme.colors.shadow
    }
}

import QtQuick
import Kinu.Components

// One body segment: its label at the left and, at the right, a raised
// square in the colour of its status, on a card with the small corners. A
// screen reader hears `spokenText`, the label with the status in words.
RoundedContainer {
    id: root

    property string label
    property color statusColor: Theme.colors.kinuBlack
    property string spokenText

    Accessible.role: Accessible.StaticText
    Accessible.name: spokenText

    borderRadius: Theme.smallRadius
    implicitWidth: labelText.implicitWidth + 16 + 16 + 26 + 16
    implicitHeight: Math.max(labelText.implicitHeight, 26) + 32

    Text {
        id: labelText

        anchors.left: parent.left
        anchors.leftMargin: 16
        width: parent.width - 32 - 26 - 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.text.bodyLarge
        color: Theme.colors.kinuNavy
    }

    Item {
        objectName: "bodyFlagStatus"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26

        KinuShadow {
            anchors.fill: parent
            radius: 5
            color: Theme.colors.surface
            offsetY: -4
            blur: 4
        }

        KinuShadow {
            anchors.fill: parent
            radius: 5
            color: Theme.colors.mutedIcon
            offsetY: 4
            blur: 4
        }

        Rectangle {
            objectName: "bodyFlagStatusSquare"
            anchors.fill: parent
            radius: 5
            color: root.statusColor
        }
    }
}

import QtQuick
import Kinu.Components

// Loading shape of a list row: an 80 square and two bars, 108 high with 12
// below (its blocks shimmer).
Item {
    id: root

    // Grey blocks under the shimmer; false for plain white shapes.
    property bool shimmering: true

    width: parent ? parent.width : 390
    implicitHeight: 108 + 12

    Row {
        x: 16
        width: parent.width - 32
        height: 108
        spacing: 12

        ShimmerBlock {
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
            radius: Theme.smallRadius
            shimmering: root.shimmering
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            ShimmerBlock {
                width: 100
                height: 15
                shimmering: root.shimmering
            }

            ShimmerBlock {
                width: 200
                height: 10
                shimmering: root.shimmering
            }
        }
    }
}

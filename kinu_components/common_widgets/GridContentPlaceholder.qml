pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// Loading shape of a row of cards: a bar 180 by 12 over three 150 squares,
// 24 below (its blocks shimmer).
Item {
    id: root

    // Grey blocks under the shimmer; false for plain white shapes.
    property bool shimmering: true

    width: parent ? parent.width : 390
    implicitHeight: column.implicitHeight + 24
    clip: true

    Column {
        id: column

        x: 16
        width: parent.width - 32
        spacing: 16

        ShimmerBlock {
            width: 180
            height: 12
            shimmering: root.shimmering
        }

        Row {
            height: 150
            spacing: 8

            Repeater {
                model: 3

                ShimmerBlock {
                    width: 150
                    height: 150
                    radius: Theme.mediumRadius
                    shimmering: root.shimmering
                }
            }
        }
    }
}

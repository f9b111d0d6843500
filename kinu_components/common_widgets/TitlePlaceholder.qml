import QtQuick
import Kinu.Components

// Loading shape of a title: bars 200 by 24 and 100 by 12 (its blocks shimmer).
Column {
    id: root

    // Grey blocks under the shimmer; false for plain white shapes.
    property bool shimmering: true

    width: parent ? parent.width : 232
    leftPadding: 16
    rightPadding: 16
    spacing: 8

    ShimmerBlock {
        width: 200
        height: 24
        shimmering: root.shimmering
    }

    ShimmerBlock {
        width: 100
        height: 12
        shimmering: root.shimmering
    }
}

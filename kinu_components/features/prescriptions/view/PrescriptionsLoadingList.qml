import QtQuick
import Kinu.Components

// The list while it loads: the content's frame with shimmering shapes of the
// title, the subtitle and three rows of tiles.
StackScaffold {
    backgroundColor: Theme.colors.prescriptionsLight

    LoadingShapes {
        objectName: "prescriptionsLoading"
        width: parent.width

        ShimmerBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 36
        }

        Item {
            width: 1
            height: 8
        }

        ShimmerBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 16
        }

        Item {
            width: 1
            height: 36
        }

        GridContentPlaceholder {}

        GridContentPlaceholder {}

        GridContentPlaceholder {}
    }
}

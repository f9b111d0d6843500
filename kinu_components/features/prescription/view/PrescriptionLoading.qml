import QtQuick
import Kinu.Components

// The player while it loads: shimmering shapes of the title card, the timer,
// the video, the controls and, at the bottom, the footer.
KinuScaffold {
    backgroundColor: Theme.colors.prescriptionsLight
    bodyTopPadding: 48

    LoadingShapes {
        objectName: "prescriptionLoading"
        width: parent.width
        spacing: 24

        ShimmerBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 225
            height: 110
            radius: Theme.mediumRadius
        }

        ShimmerBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 50
        }

        ShimmerBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
            radius: Theme.mediumRadius
        }

        ShimmerBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 125
            radius: Theme.mediumRadius
        }
    }

    LoadingShapes {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24

        ShimmerBlock {
            width: 160
            height: 20
        }
    }
}

import QtQuick
import Kinu.Components

// The health score page while it loads: the content's frame with shimmering
// shapes of the title, the score card, the section row and four rows.
StackScaffold {
    backgroundColor: Qt.rgba(Theme.colors.kinuNavy.r, Theme.colors.kinuNavy.g, Theme.colors.kinuNavy.b, 0.1)

    LoadingShapes {
        objectName: "healthScoreLoading"
        width: parent.width

        TitlePlaceholder {
            width: 232
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Item {
            width: 1
            height: 24
        }

        ShimmerBlock {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 275
            height: 245
            radius: Theme.smallRadius
        }

        Item {
            width: 1
            height: 48
        }

        ShimmerBlock {
            anchors.left: parent.left
            anchors.leftMargin: 24
            width: 200
            height: 24
        }

        Item {
            width: 1
            height: 16
        }

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 24
            spacing: 8

            Repeater {
                model: 4

                delegate: ShimmerBlock {
                    width: 110
                    height: 50
                    radius: Theme.smallRadius
                }
            }
        }
    }
}

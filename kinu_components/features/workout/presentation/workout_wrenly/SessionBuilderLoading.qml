pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The builder while its questions load: the builder's frame with a
// shimmering bar where the title stands and two question placeholders.
Item {
    id: root

    objectName: "sessionBuilderLoading"
    implicitWidth: 390
    implicitHeight: 844

    CustomBackButton {
        // Drawn over the sheet, and read before it.
        z: 1
        anchors.left: parent.left
        anchors.leftMargin: scaffold.bodyLeft + 24
        y: scaffold.topBarTop
    }

    KinuScaffold {
        id: scaffold

        anchors.fill: parent
        backgroundColor: Theme.colors.sessionLight
        sheetTop: 200
        bodyTopPadding: 72

        LoadingShapes {
            width: parent.width
            spacing: 8

            ShimmerBlock {
                x: 60
                width: parent.width - 120
                height: 30
            }

            Item {
                width: 1
                height: 16
            }

            Repeater {
                model: 2

                delegate: ShimmerBlock {
                    x: 16
                    width: root.width - 32
                    height: 85
                    radius: Theme.mediumRadius
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The assessments list while it loads: the same frame, with a shimmering
// bar where the title stands and five list-row placeholders.
Item {
    id: root

    objectName: "assessmentsLoading"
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
        backgroundColor: Theme.colors.assessmentsLight
        sheetTop: 220
        bodyTopPadding: 72

        LoadingShapes {
            width: parent.width
            spacing: 24

            ShimmerBlock {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 36
                radius: Theme.smallRadius
            }

            Column {
                width: parent.width

                Repeater {
                    model: 5

                    delegate: ListTileContentPlaceholder {}
                }
            }
        }
    }
}

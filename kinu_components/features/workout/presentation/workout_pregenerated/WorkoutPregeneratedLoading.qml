pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The sessions while they load: the content's frame with a shimmering bar
// where the title stands and six placeholders in two columns.
StackScaffold {
    id: root

    backgroundColor: Theme.colors.sessionLight

    LoadingShapes {
        objectName: "sessionsLoading"
        width: parent.width
        spacing: 40

        ShimmerBlock {
            x: 100
            width: parent.width - 200
            height: 36
        }

        Grid {
            id: grid

            x: 24
            width: parent.width - 48
            columns: 2
            rowSpacing: 24
            columnSpacing: 8

            Repeater {
                model: 6

                delegate: Column {
                    width: (grid.width - grid.columnSpacing) / 2
                    height: 180
                    spacing: 8

                    ShimmerBlock {
                        width: parent.width
                        height: parent.height - 16
                        radius: Theme.mediumRadius
                    }

                    ShimmerBlock {
                        width: 80
                        height: 8
                    }
                }
            }
        }
    }
}

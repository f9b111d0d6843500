pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The movement health dashboard: the title with the close button, then the
// feature tiles the host chose through `dashboardItems`, in table order.
KinuPage {
    id: page

    background: null

    HealthDashboardModel {
        id: dashboard
    }

    KinuScaffold {
        anchors.fill: parent
        backgroundColor: Theme.colors.kinuBeige
        sheetTop: 200
        bodyTopPadding: 64

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column

                x: 16
                width: parent.width - 32

                Item {
                    width: parent.width
                    height: Math.max(title.implicitHeight, close.implicitHeight)

                    Text {
                        id: title

                        objectName: "dashboardTitle"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        anchors.left: parent.left
                        anchors.right: close.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: dashboard.title
                        textFormat: Text.PlainText
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        font: Theme.text.headlineMedium
                        color: Theme.colors.kinuNavy
                    }

                    CustomCloseButton {
                        id: close

                        objectName: "dashboardClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Item {
                    width: 1
                    height: 38
                }

                // One column on a phone; side by side where two tiles of
                // `minimumTileWidth` fit (a tablet), the tiles of a row as
                // high as its highest.
                Grid {
                    id: tiles

                    readonly property real minimumTileWidth: 270

                    objectName: "dashboardTiles"
                    width: parent.width
                    columns: Math.max(1, Math.floor((width + columnSpacing) / (minimumTileWidth + columnSpacing)))
                    columnSpacing: 16

                    Repeater {
                        id: slots

                        model: dashboard.tiles

                        delegate: Item {
                            id: slot

                            required property string itemName
                            required property url icon
                            required property string title
                            required property string subtitle
                            required property route route
                            required property int index

                            width: (tiles.width - tiles.columnSpacing * (tiles.columns - 1)) / tiles.columns
                            implicitHeight: tile.implicitHeight + 12
                            height: {
                                const first = index - index % tiles.columns;
                                let highest = implicitHeight;
                                for (let i = first; i < Math.min(first + tiles.columns, slots.count); ++i)
                                    highest = Math.max(highest, slots.itemAt(i)?.implicitHeight ?? 0);
                                return highest;
                            }

                            DashboardTile {
                                id: tile

                                objectName: "dashboardTile:" + slot.itemName
                                width: parent.width
                                height: parent.height - 12
                                icon: slot.icon
                                title: slot.title
                                subtitle: slot.subtitle
                                route: slot.route
                            }
                        }
                    }
                }
            }
        }
    }
}

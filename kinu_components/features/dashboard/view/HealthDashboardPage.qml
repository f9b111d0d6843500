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

                Repeater {
                    model: dashboard.tiles

                    delegate: Item {
                        id: slot

                        required property string itemName
                        required property url icon
                        required property string title
                        required property string subtitle
                        required property route route

                        width: column.width
                        height: tile.height + 12

                        DashboardTile {
                            id: tile

                            objectName: "dashboardTile:" + slot.itemName
                            width: parent.width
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

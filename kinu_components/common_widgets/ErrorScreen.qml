import QtQuick
import Kinu.Components

// What a page shows when its data fails to load: "Something went wrong." and
// "GO BACK" (one page back, or out of the module on the first page). The
// failure itself is never shown.
KinuScaffold {
    backgroundColor: Theme.colors.errorBackground
    sheetTop: 200
    bodyTopPadding: 72

    Column {
        x: 24
        width: parent.width - 48

        AppBarSpacing {
            width: parent.width
        }

        RoundedContainer {
            width: parent.width
            // 230 high, higher where large text makes the message taller.
            height: Math.max(230, message.implicitHeight + 48)

            Column {
                id: message

                x: 24
                width: parent.width - 48
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Something went wrong.")
                    font.family: Theme.text.headlineSmall.family
                    font.pixelSize: Theme.text.headlineSmall.pixelSize
                    font.weight: 800
                    color: Theme.colors.kinuNavy
                }

                Item {
                    width: 1
                    height: 48
                }

                FilledButton {
                    objectName: "errorGoBack"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("GO BACK")
                    onClicked: Navigator.back()
                }
            }
        }
    }
}

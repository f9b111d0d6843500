import QtQuick
import Kinu.Components

// A workout without any move to play: says so, with a way back to the
// overview. Nothing is counted.
KinuScaffold {
    id: root

    property SessionExercisesPageModel session

    objectName: "workoutSessionEmpty"
    // Escape and the back key do what its button does.
    Keys.onEscapePressed: root.session?.leave()
    Keys.onBackPressed: root.session?.leave()
    backgroundColor: Theme.colors.sessionLight
    sheetTop: 200
    bodyTopPadding: 72

    Column {
        x: 24
        width: parent.width - 48
        spacing: 24

        AppBarSpacing {
            width: parent.width
        }

        RoundedContainer {
            width: parent.width
            height: message.implicitHeight + 64
            dropShadow: !Theme.colors.hideDropShadow

            Column {
                id: message

                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 12

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("This session has no exercises.")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font: Theme.text.headlineSmall
                    color: Theme.colors.kinuNavy
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("There is nothing to play in this workout. Go back and choose another one.")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font: Theme.text.bodyMedium
                    color: Theme.text.bodyColor
                }
            }
        }

        FilledButton {
            objectName: "sessionEmptyBack"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("GO BACK")
            color: Theme.colors.session
            textColor: Theme.colors.onAccent
            onClicked: root.session?.leave()
        }
    }
}

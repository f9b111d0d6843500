pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The end of the session: the complete sound, the workout's name over
// "Complete", and its time, exercise count, body area and focus. The close
// button goes back past the overview.
Rectangle {
    id: root

    property SessionExercisesPageModel session
    readonly property alias sound: sound
    // The widest the card and the summary grow (a tablet's screen).
    property real readableWidth: 600

    objectName: "workoutSessionComplete"
    // Escape and the back key do what the close button does.
    Keys.onEscapePressed: root.session?.close()
    Keys.onBackPressed: root.session?.close()
    color: Theme.colors.kinuBeige

    SessionSoundPlayer {
        id: sound

        source: "assets/audio/audio-complete.mp3"
    }

    Flickable {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentHeight: Math.max(column.implicitHeight, height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        // 24 from the sides of a phone; on a tablet a phone's width, centred.
        Column {
            id: column

            x: (parent.width - width) / 2
            width: Math.min(parent.width, root.readableWidth) - 48

            Item {
                width: 1
                height: 60
            }

            RoundedSvgButton {
                objectName: "sessionCompleteClose"
                anchors.right: parent.right
                text: qsTr("Close")
                source: "assets/icon_close.svg"
                foregroundColor: Theme.colors.iconsColor
                hideDropShadow: Theme.colors.hideDropShadow
                onTap: root.session?.close()
            }

            Item {
                width: 1
                height: 32
            }

            RoundedContainer {
                width: parent.width
                height: card.implicitHeight + 80
                dropShadow: !Theme.colors.hideDropShadow

                Column {
                    id: card

                    anchors.centerIn: parent
                    // 80 inside the card on either side; less (down to 16)
                    // where "Complete" needs it: 160 on a small phone, its
                    // text's width at large text.
                    width: Math.min(parent.width - 32, Math.max(parent.width - 160, 160,
                                                                completeText.implicitWidth))
                    spacing: 8

                    Text {
                        objectName: "sessionCompleteName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: root.session?.workoutName ?? ""
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        textFormat: Text.PlainText
                        font: Theme.text.labelSmall
                        color: Theme.colors.kinuNavy
                        style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                        styleColor: Theme.colors.shadow
                    }

                    Text {
                        id: completeText

                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        // One word: a longer language shrinks it to fit.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        text: qsTr("Complete")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        textFormat: Text.PlainText
                        font: Theme.text.headlineLarge
                        color: Theme.colors.kinuNavy
                        style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                        styleColor: Theme.colors.shadow
                    }
                }
            }

            Item {
                width: 1
                height: 36
            }

            Repeater {
                model: root.session?.completionTiles ?? null

                delegate: Item {
                    id: row

                    required property string icon
                    required property string title
                    required property string value
                    required property int index

                    width: column.width
                    height: tile.implicitHeight + 12

                    CardListTile {
                        id: tile

                        objectName: "sessionCompleteTile:" + row.index
                        width: parent.width
                        icon: row.icon
                        title: row.title
                        value: row.value
                    }
                }
            }
        }
    }

    PoweredByBottom {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: Theme.colors.kinuBeige
    }

}

import QtQuick
import Kinu.Components

// A recommended session, for the template the list provides
// (currentMiniWorkoutProvider): a card with its picture, its name and length
// on one line and its description below. The whole card is tappable.
RoundedContainer {
    id: root

    readonly property miniWorkout workout: CurrentMiniWorkout.workout

    signal choose(string templateId)

    objectName: "recommendedItem:" + workout.id
    implicitHeight: content.implicitHeight + 32
    borderRadius: Theme.mediumRadius
    dropShadow: !Theme.colors.hideDropShadow
    tappable: true
    accessibleName: workout.name
    onTap: root.choose(root.workout.id)

    Row {
        id: content

        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        CachedImage {
            width: 72
            height: 72
            url: root.workout.image
            fit: Image.PreserveAspectCrop
            radius: Theme.smallRadius
            description: root.workout.name
        }

        Column {
            width: content.width - 72 - content.spacing
            spacing: 8

            Item {
                width: parent.width
                height: Math.max(name.implicitHeight, duration.implicitHeight)

                Text {
                    id: name

                    width: Math.min(180, parent.width - duration.implicitWidth - 8)
                    text: root.workout.name
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Theme.text.titleSmall
                    color: Theme.colors.kinuNavy
                }

                Text {
                    id: duration

                    anchors.right: parent.right
                    anchors.verticalCenter: name.verticalCenter
                    text: root.workout.durationText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font: Theme.text.labelSmall
                    color: Theme.colors.kinuNavy
                }
            }

            Text {
                width: Math.min(200, parent.width)
                text: root.workout.description
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font: Theme.text.bodySmall
                color: Theme.colors.kinuBlack
            }
        }
    }
}

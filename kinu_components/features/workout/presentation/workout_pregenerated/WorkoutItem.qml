import QtQuick
import Kinu.Components

// A ready-made session in a row or the grid, for the template the list
// provides (currentMiniWorkoutProvider): its picture in a square card with
// the medium corners (the tappable part), and 8 below it the name, centred.
Column {
    id: root

    readonly property miniWorkout workout: CurrentMiniWorkout.workout

    signal choose(string templateId)

    objectName: "workoutItem:" + workout.id
    width: 160
    spacing: 8

    RoundedContainer {
        objectName: "workoutItemCard"
        width: root.width
        height: root.width
        dropShadow: false
        tappable: true
        accessibleName: root.workout.name
        onTap: root.choose(root.workout.id)

        CachedImage {
            anchors.fill: parent
            url: root.workout.image
            fit: Image.PreserveAspectCrop
            radius: Theme.mediumRadius
            description: root.workout.name
        }
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.workout.name
        textFormat: Text.PlainText
        font: Theme.text.bodyMedium
        color: Theme.colors.kinuNavy
    }
}

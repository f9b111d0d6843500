pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// "Recommended for you" over one card per template, one under the other.
// An empty list shows the heading alone.
Column {
    id: root

    property var workouts: []

    signal choose(var templateId)

    objectName: "recommendedWorkouts"
    spacing: 16

    Text {
        x: 24
        text: "Recommended for you"
        font: Theme.text.titleLarge
        color: Theme.colors.kinuNavy
    }

    Column {
        x: 16
        width: root.width - 32
        spacing: 8

        Repeater {
            model: root.workouts

            delegate: WorkoutRecommendedItem {
                required property var modelData

                width: parent.width
                CurrentMiniWorkout.workout: modelData
                onChoose: templateId => root.choose(templateId)
            }
        }
    }
}

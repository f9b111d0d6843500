pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// "Recommended for you" over one card per template, one under the other.
// An empty list shows the heading alone.
Column {
    id: root

    property MiniWorkoutRows workouts

    signal choose(string templateId)

    objectName: "recommendedWorkouts"
    spacing: 16

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 24
        text: qsTr("Recommended for you")
        Accessible.role: Accessible.Heading
        Accessible.name: text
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
                required property miniWorkout workoutTemplate

                width: parent.width
                CurrentMiniWorkout.workout: workoutTemplate
                onChoose: templateId => root.choose(templateId)
            }
        }
    }
}

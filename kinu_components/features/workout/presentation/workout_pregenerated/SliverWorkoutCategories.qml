pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// One section per category: its name over a row of its templates that
// scrolls sideways.
Column {
    id: root

    property WorkoutCategoryRows categories

    signal choose(string templateId)

    objectName: "workoutCategories"
    topPadding: 32
    bottomPadding: 32
    spacing: 24

    Repeater {
        model: root.categories

        delegate: Column {
            id: section

            required property string name
            required property MiniWorkoutRows workouts
            required property int index

            objectName: "workoutCategory:" + index
            x: 16
            width: root.width - 32
            spacing: 16

            Text {
                width: parent.width
                text: section.name
                Accessible.role: Accessible.Heading
                Accessible.name: text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.text.titleLarge
                color: Theme.colors.kinuNavy
            }

            ListView {
                objectName: "workoutCategoryRow"
                width: parent.width
                height: contentItem.childrenRect.height
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: section.workouts

                delegate: WorkoutItem {
                    required property miniWorkout workoutTemplate

                    CurrentMiniWorkout.workout: workoutTemplate
                    onChoose: templateId => root.choose(templateId)
                }
            }
        }
    }
}

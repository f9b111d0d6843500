pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// Every template in a grid of two columns, filled left to right; a row is as
// high as its taller item, so the two items of a row line up.
Item {
    id: root

    property MiniWorkoutRows workouts

    signal choose(string templateId)

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid

        objectName: "workoutsGrid"
        x: 24
        width: root.width - 48
        columns: 2
        rowSpacing: 24
        columnSpacing: 8

        Repeater {
            model: root.workouts

            delegate: WorkoutItem {
                required property miniWorkout workoutTemplate

                width: (grid.width - grid.columnSpacing) / 2
                CurrentMiniWorkout.workout: workoutTemplate
                onChoose: templateId => root.choose(templateId)
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// Every template in a grid of two columns (more where the width gives each
// at least `minimumItemWidth`, as on a tablet), filled left to right; a row
// is as high as its tallest item, so the items of a row line up.
Item {
    id: root

    property MiniWorkoutRows workouts
    property real minimumItemWidth: 170

    signal choose(string templateId)

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid

        objectName: "workoutsGrid"
        x: 24
        width: root.width - 48
        columns: Math.max(2, Math.floor((width + columnSpacing) / (root.minimumItemWidth + columnSpacing)))
        rowSpacing: 24
        columnSpacing: 8

        Repeater {
            model: root.workouts

            delegate: WorkoutItem {
                required property miniWorkout workoutTemplate

                width: (grid.width - grid.columnSpacing * (grid.columns - 1)) / grid.columns
                CurrentMiniWorkout.workout: workoutTemplate
                onChoose: templateId => root.choose(templateId)
            }
        }
    }
}

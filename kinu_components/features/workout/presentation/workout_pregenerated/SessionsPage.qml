pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The ready-made sessions (route "minis"): the placeholder while they load,
// the content, or the error screen.
KinuPage {
    id: page

    background: null

    SessionsPageModel {
        id: sessions
    }

    PageStatusSwitch {
        anchors.fill: parent
        status: sessions.status

        placeholder: WorkoutPregeneratedLoading {}

        content: WorkoutPregeneratedContent {
            layout: sessions.layout
            recommendedWorkouts: sessions.recommendedWorkouts
            categoriesWithWorkouts: sessions.categoriesWithWorkouts
            workouts: sessions.workouts
            onChoose: templateId => sessions.chooseWorkout(templateId)
        }
    }
}

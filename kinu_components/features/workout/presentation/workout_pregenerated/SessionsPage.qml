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

    WorkoutPregeneratedLoading {
        anchors.fill: parent
        visible: sessions.status === "loading"
    }

    // One layout at a time (a Repeater, as Qt 6.4's Loader cannot make
    // bound components).
    Repeater {
        model: sessions.status === "data" ? 1 : 0

        delegate: WorkoutPregeneratedContent {
            width: page.width
            height: page.height
            layout: sessions.layout
            recommendedWorkouts: sessions.recommendedWorkouts
            categoriesWithWorkouts: sessions.categoriesWithWorkouts
            workouts: sessions.workouts
            onChoose: templateId => sessions.chooseWorkout(templateId)
        }
    }

    Repeater {
        model: sessions.status === "error" ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}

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

    OfflineNotice {
        id: offlineNotice

        active: sessions.status === PageStatus.Data
    }

    PageStatusSwitch {
        anchors.top: offlineNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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

import QtQuick
import Kinu.Components

// The loaded sessions: "Your Sessions", then the empty message, the grid of
// every template (no host categories), or the recommended list followed by
// the categories.
StackScaffold {
    id: root

    required property SessionsPageModel sessions

    backgroundColor: Theme.colors.sessionLight

    Flickable {
        objectName: "sessionsList"
        anchors.fill: parent
        contentHeight: Math.max(column.implicitHeight, height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column

            width: parent.width

            Text {
                objectName: "sessionsTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Your Sessions"
                font: Theme.text.headlineLarge
                color: Theme.colors.session
                style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                styleColor: "#29000000"
            }

            Item {
                width: 1
                height: 40
            }

            EmptyWorkouts {
                width: parent.width
                visible: root.sessions.layout === "empty"
            }

            SliverWorkouts {
                width: parent.width
                visible: root.sessions.layout === "grid"
                workouts: visible ? root.sessions.workouts : []
                onChoose: templateId => root.sessions.chooseWorkout(templateId)
            }

            SliverRecommendedWorkouts {
                width: parent.width
                visible: root.sessions.layout === "categories"
                workouts: visible ? root.sessions.recommendedWorkouts : []
                onChoose: templateId => root.sessions.chooseWorkout(templateId)
            }

            SliverWorkoutCategories {
                width: parent.width
                visible: root.sessions.layout === "categories"
                categories: visible ? root.sessions.categoriesWithWorkouts : []
                onChoose: templateId => root.sessions.chooseWorkout(templateId)
            }
        }
    }
}

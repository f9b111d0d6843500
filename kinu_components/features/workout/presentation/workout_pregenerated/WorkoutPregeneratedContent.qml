import QtQuick
import Kinu.Components

// The loaded sessions: "Your Sessions", then the empty message, the grid of
// every template (no host categories), or the recommended list followed by
// the categories.
StackScaffold {
    id: root

    // From the page's companion: "empty", "grid" or "categories", and the
    // rows of each part.
    property string layout
    property MiniWorkoutRows recommendedWorkouts
    property WorkoutCategoryRows categoriesWithWorkouts
    property MiniWorkoutRows workouts

    signal choose(string templateId)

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
                Accessible.role: Accessible.Heading
                Accessible.name: text
                anchors.horizontalCenter: parent.horizontalCenter
                // Centred clear of the back button (24 from the side, 35
                // wide, 12 of gap) on either side; large text shrinks the one
                // line to fit.
                width: parent.width - 2 * (24 + 35 + 12)
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                text: qsTr("Your Sessions")
                font: Theme.text.headlineLarge
                color: Theme.colors.session
                style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                styleColor: Theme.colors.shadow
            }

            Item {
                width: 1
                height: 40
            }

            EmptyWorkouts {
                width: parent.width
                visible: root.layout === "empty"
            }

            SliverWorkouts {
                width: parent.width
                visible: root.layout === "grid"
                workouts: visible ? root.workouts : null
                onChoose: templateId => root.choose(templateId)
            }

            SliverRecommendedWorkouts {
                width: parent.width
                visible: root.layout === "categories"
                workouts: visible ? root.recommendedWorkouts : null
                onChoose: templateId => root.choose(templateId)
            }

            SliverWorkoutCategories {
                width: parent.width
                visible: root.layout === "categories"
                categories: visible ? root.categoriesWithWorkouts : null
                onChoose: templateId => root.choose(templateId)
            }
        }
    }
}

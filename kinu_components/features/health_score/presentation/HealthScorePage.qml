pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The health score page: the loading layout, the content or the error
// screen, by the state of the health score.
KinuPage {
    id: page

    background: null

    HealthScorePageModel {
        id: healthScore
    }

    HealthScoreScreenLoading {
        anchors.fill: parent
        visible: healthScore.status === "loading"
    }

    // One layout at a time (a Repeater, as Qt 6.4's Loader cannot make
    // bound components).
    Repeater {
        model: healthScore.status === "data" ? 1 : 0

        delegate: HealthScoreScreenContent {
            width: page.width
            height: page.height
            score: healthScore.score
            flags: healthScore.flags
            canExpand: healthScore.canExpand
            onSetListRequested: showAll => healthScore.setList(showAll)
        }
    }

    Repeater {
        model: healthScore.status === "error" ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}

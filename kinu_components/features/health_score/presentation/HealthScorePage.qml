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

    PageStatusSwitch {
        anchors.fill: parent
        status: healthScore.status

        placeholder: HealthScoreScreenLoading {}

        content: HealthScoreScreenContent {
            score: healthScore.score
            spokenScore: healthScore.spokenScore
            flags: healthScore.flags
            canExpand: healthScore.canExpand
            onSetListRequested: showAll => healthScore.setList(showAll)
        }
    }
}

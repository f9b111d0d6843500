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

    OfflineNotice {
        id: offlineNotice

        active: healthScore.status === PageStatus.Data
    }

    PageStatusSwitch {
        anchors.top: offlineNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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

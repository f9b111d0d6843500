pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// One assessment to answer (the route "assessment"): the loading layout
// while it is fetched, the common error screen when that fails, then the
// assessment screen.
KinuPage {
    id: page

    // Ids are texts in QML (a number would not hold every id exactly).
    property string assessmentId

    background: null

    AssessmentPageModel {
        id: assessment

        assessmentId: page.assessmentId
    }

    // One of the three layouts at a time (a Repeater, as Qt 6.4's Loader
    // cannot make bound components).
    Repeater {
        model: assessment.ready ? 1 : 0

        delegate: AssessmentContent {
            width: page.width
            height: page.height
            assessment: assessment.assessment
        }
    }

    Repeater {
        model: assessment.loading ? 1 : 0

        delegate: AssessmentLoading {
            width: page.width
            height: page.height
        }
    }

    Repeater {
        model: assessment.failed ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}

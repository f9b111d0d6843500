pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// An assessment step of a relief flow: the assessment screen whose confirm
// button hands the answer to the flow, which asks for the next page. Nothing
// goes to the assessment backend and no completion dialog opens.
Item {
    id: root

    property string reliefId
    property string assessmentId

    ReliefFlowModel {
        id: flow

        reliefId: root.reliefId
    }

    AssessmentPageModel {
        id: assessment

        assessmentId: root.assessmentId
    }

    Repeater {
        model: assessment.ready ? 1 : 0

        delegate: AssessmentContent {
            width: root.width
            height: root.height
            assessment: assessment.assessment
            takesAnswers: true
            onAnswersTaken: answers => flow.fetchNextPage(answers)
        }
    }

    Repeater {
        model: assessment.loading ? 1 : 0

        delegate: AssessmentLoading {
            width: root.width
            height: root.height
        }
    }

    Repeater {
        model: assessment.failed ? 1 : 0

        delegate: ErrorScreen {
            width: root.width
            height: root.height
        }
    }
}

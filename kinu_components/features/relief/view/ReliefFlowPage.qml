pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The steps of a relief flow (the route "relief-flow"), one at a time as the
// backend decides them: the progress ring while a page is asked for, then the
// assessment, the exercise, the infographic or the closing page; the common
// error screen when the flow fails, whose "GO BACK" returns to the welcome
// page. Every change of step passes through the progress ring, so the
// previous step is gone before the next one is made.
KinuPage {
    id: page

    // Ids are texts in QML (a number would not hold every id exactly).
    property string reliefId

    background: null

    ReliefFlowModel {
        id: flow

        reliefId: page.reliefId
    }

    Rectangle {
        anchors.fill: parent
        visible: flow.status === PageStatus.Loading
        color: Theme.app.pageBackground

        ProgressRing {
            objectName: "reliefFlowLoading"
            anchors.centerIn: parent
            color: Theme.app.primary
        }
    }

    // One layout at a time (a Repeater, as Qt 6.4's Loader cannot make
    // bound components).
    Repeater {
        model: flow.step === ReliefFlowModel.Assessment ? 1 : 0

        delegate: ReliefAssessment {
            width: page.width
            height: page.height
            reliefId: page.reliefId
            assessmentId: flow.pageId
        }
    }

    Repeater {
        model: flow.step === ReliefFlowModel.Prescription ? 1 : 0

        delegate: ReliefPrescription {
            width: page.width
            height: page.height
            reliefId: page.reliefId
            prescribedExerciseId: flow.pageId
        }
    }

    Repeater {
        model: flow.step === ReliefFlowModel.Infographic ? 1 : 0

        delegate: ReliefInfographic {
            width: page.width
            height: page.height
        }
    }

    Repeater {
        model: flow.step === ReliefFlowModel.Success ? 1 : 0

        delegate: ReliefFlowSuccessPage {
            width: page.width
            height: page.height
        }
    }

    Repeater {
        model: flow.status === PageStatus.Error ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}

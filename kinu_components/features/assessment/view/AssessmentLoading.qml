import QtQuick
import Kinu.Components

// The assessment page while the assessment is fetched: the frame on
// "assessments_light" (sheet from 72) with a navy progress ring, 100 across
// with a 20 wide stroke, in the middle.
KinuScaffold {
    objectName: "assessmentLoading"
    backgroundColor: Theme.colors.assessmentsLight
    sheetTop: 72
    bodyTopPadding: 56

    ProgressRing {
        anchors.centerIn: parent
        width: 100
        height: 100
        strokeWidth: 20
        color: Theme.colors.kinuNavy
    }
}

import QtQuick
import Kinu.Components

// "Continue" to the assessment that follows `assessmentId` in its category;
// nothing when there is none. It counts the next one as started, closes the
// completion dialog (`leaving`) and replaces the page by the next one's.
Item {
    id: root

    property string assessmentId

    signal leaving

    implicitWidth: next.hasNext ? Theme.app.buttonWidth : 0
    implicitHeight: next.hasNext ? Theme.app.buttonHeight : 0
    visible: next.hasNext

    NextAssessmentModel {
        id: next

        assessmentId: root.assessmentId
        onLeaving: root.leaving()
    }

    FilledButton {
        id: button

        objectName: "nextAssessment"
        anchors.fill: parent
        text: qsTr("Continue")
        onClicked: next.continueToNext()
    }
}

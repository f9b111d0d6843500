pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kinu.Components

// The full-screen dialog after a successful submission: the assessment's
// label in capitals over "Complete", its video with the done mark, then
// "Continue" to the next assessment of its category (when there is one) and
// "See All Assessments" back to the list. `show()` opens it.
Popup {
    id: root

    property assessmentFields fields
    // Saved on the device for later rather than accepted.
    property bool saved: false

    function show() {
        open()
    }

    objectName: "assessmentComplete"
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null

    // Open, it has the keyboard focus and what it covers is out of the
    // accessibility tree; closed, the focus goes back where it was.
    ModuleDirection {
        id: direction
    }

    AccessibilityShield {
        keep: root.contentItem
        active: root.visible
    }

    AssessmentCompleteModel {
        id: complete

        onLeaving: root.close()
    }

    AssessmentCompleteLayout {
        // Drawn in the window's overlay: mirrored as the module's pages are.
        LayoutMirroring.enabled: direction.rightToLeft
        LayoutMirroring.childrenInherit: true
        objectName: "assessmentCompleteContent"
        // Escape and the back key go back to the list, as "See All
        // Assessments" does.
        focus: true
        Keys.onEscapePressed: complete.seeAllAssessments()
        Keys.onBackPressed: complete.seeAllAssessments()
        Accessible.name: root.fields.labelUpper
        implicitWidth: root.width
        implicitHeight: root.height
        title: root.fields.labelUpper
        saved: root.saved
        nextButton: NextAssessmentButton {
            x: (parent.width - width) / 2
            assessmentId: root.fields.id
            onLeaving: root.close()
        }
        onSeeAll: complete.seeAllAssessments()

        // Made while the dialog is open only.
        Repeater {
            model: root.visible ? 1 : 0

            delegate: CachedVideoPlayer {
                objectName: "completeVideo"
                width: 285
                height: 273
                url: root.fields.video
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kinu.Components

// The full-screen dialog after a series was submitted: the series name in
// capitals over "Complete", its picture (55 square) in the rounded frame with
// the done mark, and "See All Assessments", which closes the dialog and the
// series page. `show()` opens it.
Popup {
    id: root

    // The series name in capitals and its picture.
    property string name
    property string thumbnail
    // Saved on the device for later rather than accepted.
    property bool saved: false

    function show() {
        open()
    }

    objectName: "assessmentSeriesComplete"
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
        objectName: "seriesCompleteContent"
        // Escape and the back key go back to the list, as "See All
        // Assessments" does.
        focus: true
        Keys.onEscapePressed: complete.closeSeries()
        Keys.onBackPressed: complete.closeSeries()
        Accessible.name: root.name
        implicitWidth: root.width
        implicitHeight: root.height
        title: root.name
        saved: root.saved
        onSeeAll: complete.closeSeries()

        CachedImage {
            objectName: "seriesCompletePicture"
            anchors.centerIn: parent
            width: 55
            height: 55
            url: root.thumbnail
            description: root.name
        }
    }
}

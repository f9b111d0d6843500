pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kinu.Components

// The information sheet of an assessment, a modal bottom sheet (dragged down
// or a tap outside closes it): white with the upper corners rounded by 20, a
// grab line, the assessment's video in a square (300 across, 200 on screens
// lower than 670), its cues as instructions in a box 250 high (200), and the
// "Powered by" line. With the theme's show_assessment_preview_close_icon a
// round close button sits over the upper right corner. `show()` opens it.
Popup {
    id: root

    property assessmentFields fields
    readonly property real screenHeight: parent ? parent.height : 844
    readonly property bool tall: screenHeight >= 670
    // How far the sheet is dragged down.
    property real dragOffset: 0

    function show() {
        dragOffset = 0
        open()
    }

    objectName: "assessmentInfoSheet"
    parent: T.Overlay.overlay
    // The popup covers the screen; the sheet sits at its bottom.
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: screenHeight
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.CloseOnEscape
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

    enter: Transition {
        NumberAnimation {
            property: "dragOffset"
            from: content.height
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "dragOffset"
            to: content.height
            duration: 200
            easing.type: Easing.InCubic
        }
    }

    // A tap above the sheet closes it.
    Item {
        width: root.width
        height: content.y

        TapHandler {
            onTapped: root.close()
        }
    }

    DialogContent {
        id: content
        // Drawn in the window's overlay: mirrored as the module's pages are.
        LayoutMirroring.enabled: direction.rightToLeft
        LayoutMirroring.childrenInherit: true

        objectName: "assessmentInfoSheetContent"
        // Holds the focus while the sheet is open; Escape and the back key
        // close the sheet.
        focus: true
        Keys.onEscapePressed: root.close()
        Keys.onBackPressed: root.close()
        Accessible.name: root.fields.label
        y: root.height - height + root.dragOffset
        width: root.width
        height: sheet.implicitHeight

        Rectangle {
            anchors.fill: parent
            radius: Theme.mediumRadius
            color: Theme.colors.surface
        }

        // Square lower corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.mediumRadius
            color: Theme.colors.surface
        }

        Column {
            id: sheet

            width: parent.width

            Item {
                width: parent.width
                height: 8 + 4 + 8

                Rectangle {
                    anchors.centerIn: parent
                    width: 48
                    height: 4
                    radius: 2
                    color: Theme.colors.mutedTrack
                }
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.tall ? 300 : 200
                height: width

                // Made while the sheet is open only.
                Repeater {
                    model: root.visible ? 1 : 0

                    delegate: CachedVideoPlayer {
                        objectName: "assessmentInfoVideo"
                        width: root.tall ? 300 : 200
                        height: width
                        url: root.fields.video
                    }
                }
            }

            Flickable {
                x: 24
                width: parent.width - 48
                height: root.tall ? 250 : 200
                clip: true
                contentHeight: cues.height
                // Cues that fit leave the drag to the sheet.
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds

                InstructionsList {
                    id: cues

                    objectName: "assessmentCues"
                    width: parent.width
                    instructions: root.fields.cues
                    color: Theme.colors.assessments
                }
            }

            PoweredByBottom {
                width: parent.width
            }
        }

        DragHandler {
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onTranslationChanged: root.dragOffset = Math.max(0, translation.y)
            onActiveChanged: {
                if (active)
                    return
                if (root.dragOffset > content.height / 4)
                    root.close()
                else
                    root.dragOffset = 0
            }
        }

        RoundedSvgButton {
            objectName: "assessmentInfoClose"
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: -16
            visible: Theme.colors.showAssessmentPreviewCloseIcon
            text: qsTr("Close")
            source: "assets/icon_close.svg"
            foregroundColor: Theme.colors.iconsColor
            hideDropShadow: Theme.colors.hideDropShadow
            onTap: root.close()
        }
    }
}

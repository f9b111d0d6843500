import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The preview of the next exercise, filling the screen: "get ready" over a
// five-second count-down between the back and next arrows, then the next
// exercise's name and its video. It opens itself when made and goes when
// closed; at the end of the count-down its state opens the next exercise.
Popup {
    id: dialog

    property prescribedExercise prescribedExercise
    property int nextIndex: 0

    objectName: "prescriptionPreview"
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    padding: 0
    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: Theme.colors.kinuBeige
    }

    PrescriptionPreviewState {
        id: preview

        prescribedExercise: dialog.prescribedExercise
        nextIndex: dialog.nextIndex
        onCloseRequested: dialog.close()
    }

    onClosed: dialog.destroy()

    // Open, it has the keyboard focus and what it covers is out of the
    // accessibility tree; closed, the focus goes back where it was.
    AccessibilityShield {
        keep: dialog.contentItem
        active: dialog.visible
    }
    Component.onCompleted: open()

    Item {
        id: content

        anchors.fill: parent
        // Escape and the back key do what the back arrow does.
        focus: true
        Keys.onEscapePressed: preview.close()
        Keys.onBackPressed: preview.close()
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("next prescription")

        Column {
            width: parent.width

            Item {
                width: 1
                height: 56
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                RoundedSvgButton {
                    objectName: "previewBack"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Back")
                    source: "assets/icon_arrow_back.svg"
                    foregroundColor: Theme.colors.iconsColor
                    hideDropShadow: Theme.colors.hideDropShadow
                    onTap: preview.close()
                }

                Column {
                    // 100 wide, or as wide as the count-down's digits or a
                    // longer "get ready" are drawn.
                    readonly property real textWidth: Math.max(100, getReady.implicitWidth,
                                                               countdown.implicitWidth)

                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 40
                    rightPadding: 40

                    Text {
                        id: getReady

                        width: parent.textWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("get ready")
                        font.family: Theme.text.labelMedium.family
                        font.pixelSize: Theme.text.labelMedium.pixelSize
                        font.weight: Theme.text.labelMedium.weight
                        font.capitalization: Font.AllUppercase
                        color: Theme.text.bodyColor
                    }

                    Text {
                        id: countdown

                        objectName: "previewCountdown"
                        width: parent.textWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: preview.countdownText
                        textFormat: Text.PlainText
                        font: Theme.text.displayMedium
                        color: Theme.colors.prescriptions
                        style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                        styleColor: Theme.colors.shadow
                    }
                }

                RoundedSvgButton {
                    objectName: "previewNext"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Next")
                    source: "assets/icon_arrow_next.svg"
                    foregroundColor: Theme.colors.iconsColor
                    hideDropShadow: Theme.colors.hideDropShadow
                    onTap: preview.goToNextPrescription()
                }
            }

            Item {
                width: 1
                height: 72
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("next prescription")
                font.family: Theme.text.labelSmall.family
                font.pixelSize: Theme.text.labelSmall.pixelSize
                font.weight: Theme.text.labelSmall.weight
                font.capitalization: Font.AllUppercase
                color: Theme.colors.prescriptions
            }

            Text {
                objectName: "previewName"
                x: 36
                width: parent.width - 72
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: preview.name
                textFormat: Text.PlainText
                font: Theme.text.headlineMedium
                color: Theme.colors.kinuNavy
            }

            Item {
                width: 1
                height: 36
            }

            Item {
                // 300 square, smaller where a short screen leaves less room
                // above the footer.
                readonly property real room: content.height - footer.height - 8 - y

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(0, Math.min(300, room))
                height: width

                CachedVideoPlayer {
                    objectName: "previewVideo"
                    anchors.fill: parent
                    url: preview.exerciseVideo
                }

                CornerMask {
                    anchors.fill: parent
                    radius: Theme.mediumRadius
                    color: Theme.colors.kinuBeige
                }
            }
        }

        PoweredByBottom {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            backgroundColor: Theme.colors.kinuBeige
        }
    }
}

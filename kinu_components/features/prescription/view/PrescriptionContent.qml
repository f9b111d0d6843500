pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The player of one exercise: the top bar (back, the title card, the sound
// and info buttons), the timer, the looping video and, cross-faded, the
// playback controls or the written instructions. Its state owns the exercise
// run and every rule; this file only draws it.
KinuScaffold {
    id: root

    property prescribedExercise prescribedExercise
    property string cachedFile
    // With a finished action of its own, the end of the timer and "next"
    // report `finished` instead of opening the next-exercise preview.
    property bool hasFinishedAction: false
    property int currentIndex: -1
    readonly property alias player: player

    signal finished

    objectName: "prescriptionContent"
    backgroundColor: Theme.colors.prescriptionsLight
    bodyTopPadding: 0

    PrescriptionContentState {
        id: player

        prescribedExercise: root.prescribedExercise
        cachedFile: root.cachedFile
        currentIndex: root.currentIndex
        hasFinishedAction: root.hasFinishedAction
        videoOutput: videoFrame.output
        onPreviewRequested: (nextIndex, next) => root.showPreview(nextIndex, next)
        onFinishedActionRequested: root.finished()
    }

    function closeAudioSettings() {
        KinuDialog.close(true);
        player.audioSettingsClosed();
    }

    // PrescriptionPreviewDialog.show: the preview over the whole screen.
    function showPreview(nextIndex: int, next: prescribedExercise) {
        const preview = Qt.createComponent("PrescriptionPreviewDialog.qml");
        preview.createObject(root, {
            "nextIndex": nextIndex,
            "prescribedExercise": next
        });
    }

    function openAudioSettings() {
        player.soundTapped();
        KinuDialog.show(root, Qt.createComponent("PrescriptionAudioSettingsContent.qml"), {}, root.closeAudioSettings);
    }

    Item {
        id: topBar

        x: 24
        y: 16
        z: 1
        width: parent.width - 48
        height: Math.max(card.height, buttons.height)

        CustomBackButton {
            id: back

            objectName: "prescriptionBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        RoundedContainer {
            id: card

            anchors.left: back.right
            anchors.right: buttons.left
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            implicitWidth: 0
            implicitHeight: 0
            height: titleColumn.implicitHeight + 24
            dropShadow: !Theme.colors.hideDropShadow

            Column {
                id: titleColumn

                anchors.centerIn: parent
                width: parent.width - 24
                spacing: 4

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("PRESCRIPTION")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font: Theme.text.labelMedium
                    color: Theme.colors.prescriptions
                }

                Text {
                    objectName: "prescriptionName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    // One line, so the card never reaches the timer: a long
                    // name is set smaller, down to 18, then elided.
                    text: player.name
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font.family: Theme.text.headlineMedium.family
                    font.pixelSize: Theme.text.headlineMedium.pixelSize
                    font.weight: Theme.text.headlineMedium.weight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 18
                    elide: Text.ElideRight
                    color: Theme.colors.kinuNavy
                }
            }
        }

        ExerciseSideButtons {
            id: buttons

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            soundObjectName: "prescriptionSound"
            infoObjectName: "prescriptionInfo"
            infoMode: player.infoMode
            onSoundTapped: root.openAudioSettings()
            onInfoTapped: player.infoTapped()
        }
    }

    ExerciseScrollBody {
        anchors.fill: parent
        inset: 16

        // The timer starts 104 from the top, lower when large text makes the
        // title card taller.
        Item {
            width: 1
            height: Math.max(104, topBar.y + card.height + 12)
        }

        ExerciseTimer {
            width: parent.width
            folded: player.infoMode
            timerObjectName: "prescriptionTimer"
            text: player.timerText
            color: Theme.colors.prescriptions
        }

        Item {
            width: parent.width
            height: 375

            VideoFrame {
                id: videoFrame

                anchors.fill: parent
                videoObjectName: "prescriptionVideo"
                initialized: player.videoInitialized
                failed: player.videoFailed
                aspectRatio: player.aspectRatio

                BusyIndicator {
                    objectName: "prescriptionVideoLoading"
                    anchors.centerIn: parent
                    running: videoFrame.loading
                    visible: running
                    Accessible.name: qsTr("Loading")
                    palette.dark: Theme.colors.prescriptions
                }
            }
        }

        Item {
            width: 1
            height: 16
        }

        ExerciseControlsOrInstructions {
            width: parent.width
            infoMode: player.infoMode
            controlsObjectName: "prescriptionControls"
            isPlaying: player.isPlaying
            acceptsPreviousDoubleTap: player.hasPrevious
            onPrevious: player.previousTapped()
            onPreviousDoubleTap: player.previousDoubleTapped()
            onPlayPause: player.playPauseTapped()
            onNext: player.nextTapped()
            instructionsObjectName: "prescriptionInstructions"
            instructions: player.instructions
            instructionsColor: Theme.colors.prescriptions
            fitsInstructions: true
        }
    }
}

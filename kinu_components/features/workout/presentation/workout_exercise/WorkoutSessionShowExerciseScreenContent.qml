pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The move being played: the header (back, the block's name, the sound and
// info buttons), the name, the timer, the looping video and, cross-faded, the
// controls or the written instructions. The focus and move labels keep to two
// lines and the video gives up height, so that the controls always stay on
// screen. Its state owns the exercise run and every rule; this file only
// draws it.
KinuScaffold {
    id: root

    property SessionExercisesPageModel session
    property int generation: -1
    property string cachedFile
    readonly property alias player: player

    objectName: "workoutSessionExercise"
    // Escape and the back key do what the back arrow does.
    Keys.onEscapePressed: root.openLeaveDialog()
    Keys.onBackPressed: root.openLeaveDialog()
    backgroundColor: Theme.app.pageBackground
    sheetTop: 200
    // The header sits 16 from the top, the content 72 below it.
    bodyTopPadding: 0

    WorkoutSessionExerciseState {
        id: player

        session: root.session
        generation: root.generation
        cachedFile: root.cachedFile
        videoOutput: videoFrame.output
    }

    function closeAudioSettings() {
        KinuDialog.close(true);
        player.audioSettingsClosed();
    }

    function openAudioSettings() {
        player.soundTapped();
        KinuDialog.show(root, audioSettings, {}, root.closeAudioSettings);
    }

    function openLeaveDialog() {
        player.backTapped();
        KinuDialog.show(root, leaveView);
    }

    Component {
        id: audioSettings

        AudioSettingsContent {}
    }

    Component {
        id: leaveView

        AlertDialogView {
            objectName: "sessionLeaveDialog"
            message: qsTr("If you leave now, this session won't be saved.")
            buttonColor: Theme.colors.session
            buttonTextColor: Theme.colors.onAccent
            onStay: player.stayAndFinish()
            onLeave: player.leaveAnyway()
        }
    }

    Item {
        id: header

        x: 24
        y: 16
        z: 1
        width: parent.width - 48
        height: buttons.height

        RoundedSvgButton {
            objectName: "sessionExerciseBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Leave the session")
            source: "assets/icon_arrow_back.svg"
            foregroundColor: Theme.colors.iconsColor
            hideDropShadow: Theme.colors.hideDropShadow
            onTap: root.openLeaveDialog()
        }

        Text {
            objectName: "sessionExerciseBlock"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.leftMargin: 35 + 16
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: player.blockName
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            font: Theme.text.bodyMedium
            color: Theme.text.bodyColor
        }

        ExerciseSideButtons {
            id: buttons

            anchors.right: parent.right
            spacing: 12
            soundObjectName: "sessionExerciseSound"
            infoObjectName: "sessionExerciseInfo"
            infoMode: player.infoMode
            onSoundTapped: root.openAudioSettings()
            onInfoTapped: player.infoTapped()
        }
    }

    ExerciseScrollBody {
        id: scroll

        anchors.fill: parent
        topMargin: 72

        Item {
            width: 1
            height: 24
        }

        // 72 high, higher where large text makes the two lines taller.
        Item {
            id: nameBox

            width: parent.width
            height: Math.max(72, exerciseName.implicitHeight)

            Text {
                id: exerciseName

                objectName: "sessionExerciseName"
                anchors.centerIn: parent
                width: parent.width - 124
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: player.name
                Accessible.role: Accessible.Heading
                Accessible.name: text
                textFormat: Text.PlainText
                font: Theme.text.headlineMedium
                color: Theme.colors.kinuNavy
                style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                styleColor: Theme.colors.shadow
            }
        }

        ExerciseTimer {
            id: timerBox

            width: parent.width
            folded: player.infoMode
            timerObjectName: "sessionExerciseTimer"
            text: player.timerText
            color: Theme.colors.highlight
        }

        Item {
            id: videoBox

            // 375 on a tall screen, 200 on a short one, but never so
            // large that the controls leave the screen: the video takes
            // what the name, the timer and the controls leave of it.
            readonly property real side: Math.max(0, Math.min(root.height >= 670 ? 375 : 200,
                scroll.viewHeight - 24 - nameBox.height - timerBox.openHeight - bottomArea.controlsHeight))

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(side, parent.width)
            height: side

            VideoFrame {
                id: videoFrame

                anchors.fill: parent
                videoObjectName: "sessionExerciseVideo"
                initialized: player.videoInitialized
                failed: player.videoFailed
                aspectRatio: player.aspectRatio
            }
        }

        Item {
            width: 1
            // The controls or instructions at the bottom of the space left.
            height: Math.max(0, scroll.viewHeight - 24 - nameBox.height - timerBox.height - videoBox.height - bottomArea.height - 16)
        }

        ExerciseControlsOrInstructions {
            id: bottomArea

            width: parent.width
            infoMode: player.infoMode
            controlsObjectName: "sessionExerciseControls"
            controlsInset: 24
            isPlaying: player.isPlaying
            acceptsPreviousDoubleTap: player.hasPrevious
            onPrevious: player.previousTapped()
            onPreviousDoubleTap: player.previousDoubleTapped()
            onPlayPause: player.playPauseTapped()
            onNext: player.nextTapped()
            instructionsObjectName: "sessionExerciseInstructions"
            instructionsInset: 16
            instructions: player.instructions
            instructionsColor: Theme.colors.session

            Item {
                x: 60
                width: parent.width - 120
                height: Math.max(modality.implicitHeight, moves.implicitHeight)

                IconLabel {
                    id: modality

                    objectName: "sessionExerciseModality"
                    anchors.left: parent.left
                    width: (parent.width - 16) / 2
                    icon: "assets/type_icon.svg"
                    text: player.modality
                    size: 28
                    large: true
                    maximumLineCount: 2
                }

                IconLabel {
                    id: moves

                    objectName: "sessionExerciseMoves"
                    anchors.right: parent.right
                    width: (parent.width - 16) / 2
                    icon: "assets/stat_icon.svg"
                    text: player.moveText
                    size: 28
                    large: true
                    maximumLineCount: 2
                }
            }
        }

        Item {
            width: 1
            height: 16
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The phase screen that opens a block: the welcome sound, the 6-second
// count-down, "Phase n / m" and the block's name. Back where no move comes
// before it asks, count-down held, whether to leave the session.
Rectangle {
    id: root

    property SessionExercisesPageModel session
    property int generation: -1
    readonly property alias countdown: countdown
    readonly property alias sound: sound

    objectName: "workoutSessionPhase"
    // Escape and the back key do what the back arrow does.
    Keys.onEscapePressed: root.session?.back(root.generation)
    Keys.onBackPressed: root.session?.back(root.generation)
    color: Theme.colors.kinuBeige

    function askToLeave() {
        countdown.pause();
        KinuDialog.show(root, leaveView, {}, root.stay);
    }

    // "Stay and Finish", or the dialog's close button: the count-down goes on.
    function stay() {
        KinuDialog.close(true);
        countdown.resume();
    }

    Connections {
        target: root.session

        function onLeaveAsked(generation: int) {
            if (generation === root.generation)
                root.askToLeave();
        }
    }

    Component {
        id: leaveView

        AlertDialogView {
            objectName: "sessionLeaveDialog"
            message: qsTr("If you leave now, this session won't be saved.")
            buttonColor: Theme.colors.session
            buttonTextColor: Theme.colors.onAccent
            onStay: root.stay()
            onLeave: {
                KinuDialog.close(true);
                root.session?.leave();
            }
        }
    }

    SessionSoundPlayer {
        id: sound

        source: "assets/audio/audio-welcome.mp3"
    }

    SessionCountdown {
        id: countdown

        seconds: root.session?.seconds ?? 5
        onFinished: root.session?.next(root.generation)
    }

    SessionCountdownRow {
        y: 60
        anchors.horizontalCenter: parent.horizontalCenter
        label: qsTr("STARTING IN")
        timerText: countdown.timerText
        onBack: root.session?.back(root.generation)
        onNext: root.session?.next(root.generation)
    }

    RoundedContainer {
        objectName: "sessionPhaseCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60 + 110 + 150
        // 40 from the sides of a phone; on a tablet a phone's card, centred.
        width: Math.min(parent.width - 80, 520)
        height: phase.implicitHeight + 180

        Column {
            id: phase

            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 8

            Text {
                objectName: "sessionPhaseNumber"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.session?.phaseText ?? ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                font: Theme.text.labelSmall
                color: Theme.text.bodyColor
            }

            Text {
                objectName: "sessionPhaseTitle"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.session?.blockTitle ?? ""
                textFormat: Text.PlainText
                font: Theme.text.headlineMedium
                color: Theme.colors.kinuNavy
            }
        }
    }

    PoweredByBottom {
        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: Theme.colors.kinuBeige
    }
}

import QtQuick
import Kinu.Components

// The phase screen that opens a block: the welcome sound, the 6-second
// count-down, "Phase n / m" and the block's name.
Rectangle {
    id: root

    property SessionExercisesPageModel session
    property int generation: -1
    readonly property alias countdown: countdown
    readonly property alias sound: sound

    objectName: "workoutSessionPhase"
    color: Theme.colors.kinuBeige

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
        label: "STARTING IN"
        timerText: countdown.timerText
        onBack: root.session?.back(root.generation)
        onNext: root.session?.next(root.generation)
    }

    RoundedContainer {
        x: 40
        y: 60 + 110 + 150
        width: parent.width - 80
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
                textFormat: Text.PlainText
                font: Theme.text.labelSmall
                color: Theme.text.bodyColor
            }

            Text {
                objectName: "sessionPhaseTitle"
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

import QtQuick
import Kinu.Components

// The silent pause before a move: "get ready" or "take a rest" over the
// 6-second count-down, "NEXT EXERCISE", its name and its video.
Rectangle {
    id: root

    property SessionExercisesPageModel session
    property int generation: -1
    readonly property alias countdown: countdown

    objectName: "workoutSessionComingUp"
    // Escape and the back key do what the back arrow does.
    Keys.onEscapePressed: root.session?.back(root.generation)
    Keys.onBackPressed: root.session?.back(root.generation)
    color: Theme.colors.kinuBeige

    SessionCountdown {
        id: countdown

        seconds: root.session?.seconds ?? 5
        onFinished: root.session?.next(root.generation)
    }

    SessionCountdownRow {
        id: row

        y: 60
        anchors.horizontalCenter: parent.horizontalCenter
        label: root.session?.comingUpLabel ?? ""
        timerText: countdown.timerText
        onBack: root.session?.back(root.generation)
        onNext: root.session?.next(root.generation)
    }

    Column {
        anchors.top: row.bottom
        anchors.topMargin: 70
        width: parent.width

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("NEXT EXERCISE")
            textFormat: Text.PlainText
            font: Theme.text.labelSmall
            color: Theme.colors.kinuNavy
            style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
            styleColor: Theme.colors.shadow
        }

        Item {
            width: 1
            height: 8
        }

        Text {
            objectName: "sessionComingUpName"
            x: 36
            width: parent.width - 72
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.session?.exerciseName ?? ""
            textFormat: Text.PlainText
            font: Theme.text.headlineMedium
            color: Theme.colors.kinuNavy
        }

        Item {
            width: 1
            height: 36
        }

        RoundedContainer {
            // 300 square at most, smaller where a short screen leaves less
            // room above the footer.
            readonly property real room: root.height - footer.height - 8 - parent.y - y

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, Math.min(300, parent.width - 72, room))
            height: width

            CachedVideoPlayerWidget {
                objectName: "sessionComingUpVideo"
                anchors.fill: parent
                url: root.session?.exerciseVideoUrl ?? ""
            }

            // The video clipped to the medium corners.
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

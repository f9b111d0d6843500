import QtQuick
import Kinu.Components

// The transport bar of the exercise players: a beige bar 125 high with the medium corner
// radius and a drop shadow, 16 from the content above and below, holding previous, play or
// pause, and next, spaced evenly in a row 250 wide. It only reports the taps; the screen that
// owns it decides what they mean. `previousDoubleTap` is reported (and a single tap on previous
// waits to be told from a double one) only with `acceptsPreviousDoubleTap`.
Item {
    id: root

    property bool isPlaying: false
    property bool acceptsPreviousDoubleTap: false

    signal previous
    signal previousDoubleTap
    signal playPause
    signal next

    implicitWidth: 390
    implicitHeight: bar.height + 32

    RoundedContainer {
        id: bar

        y: 16
        width: parent.width
        height: 125
        color: Theme.colors.kinuBeige

        Row {
            id: buttons

            // Equal space before, between and after the three buttons.
            readonly property real gap: (width - previousButton.width - playButton.width - nextButton.width) / 4

            anchors.centerIn: parent
            // A player's controls keep their order and their icons in a
            // right-to-left language, as its timer does.
            LayoutMirroring.enabled: false
            width: 250
            leftPadding: gap
            spacing: gap

            RoundedSvgButton {
                id: previousButton

                objectName: "videoControlsPrevious"
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                padding: 12
                source: "assets/previous_icon.svg"
                text: qsTr("Previous")
                acceptsDoubleTap: root.acceptsPreviousDoubleTap
                onTap: root.previous()
                onDoubleTap: root.previousDoubleTap()
            }

            RoundedSvgButton {
                id: playButton

                objectName: "videoControlsPlayPause"
                anchors.verticalCenter: parent.verticalCenter
                size: 96
                padding: 28
                source: root.isPlaying ? "assets/pause_icon.svg" : "assets/play_icon.svg"
                text: root.isPlaying ? qsTr("Pause") : qsTr("Play")
                onTap: root.playPause()
            }

            RoundedSvgButton {
                id: nextButton

                objectName: "videoControlsNext"
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                padding: 12
                source: "assets/next_icon.svg"
                text: qsTr("Next")
                onTap: root.next()
            }
        }
    }
}

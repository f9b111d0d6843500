import QtQuick
import Kinu.Components

// The bottom of an exercise screen: the playback controls (under whatever is
// declared inside, such as labels) or, cross-faded over 500 ms in info mode,
// the written instructions in a scrolling list up to 270 high, their dots in
// `instructionsColor`. The side fading out takes no taps. The controls stand
// `controlsInset` and the instructions `instructionsInset` from either side;
// with `fitsInstructions` the list is only as high as its instructions (up to
// 270), and in info mode so is the whole area. It only reports the taps of the
// controls; the screen decides what they do.
Item {
    id: root

    property bool infoMode: false
    property bool isPlaying: false
    property bool acceptsPreviousDoubleTap: false
    property list<string> instructions
    property color instructionsColor: Theme.colors.kinuNavy
    property string controlsObjectName
    property string instructionsObjectName
    property real controlsInset: 0
    property real instructionsInset: 0
    property bool fitsInstructions: false
    // The height of the controls with what stands above them.
    readonly property alias controlsHeight: controls.implicitHeight
    default property alias aboveControls: above.data

    signal previous
    signal previousDoubleTap
    signal playPause
    signal next

    height: infoMode ? instructionsView.height : controls.implicitHeight

    Column {
        id: controls

        width: parent.width
        opacity: root.infoMode ? 0 : 1
        visible: opacity > 0
        enabled: !root.infoMode

        Behavior on opacity {
            NumberAnimation {
                duration: 500
            }
        }

        Column {
            id: above

            width: parent.width
        }

        VideoPlayerControls {
            objectName: root.controlsObjectName
            x: root.controlsInset
            width: parent.width - 2 * root.controlsInset
            isPlaying: root.isPlaying
            acceptsPreviousDoubleTap: root.acceptsPreviousDoubleTap
            onPrevious: root.previous()
            onPreviousDoubleTap: root.previousDoubleTap()
            onPlayPause: root.playPause()
            onNext: root.next()
        }
    }

    Flickable {
        id: instructionsView

        objectName: root.instructionsObjectName
        x: root.instructionsInset
        width: parent.width - 2 * root.instructionsInset
        height: root.fitsInstructions ? Math.min(270, list.implicitHeight) : 270
        contentHeight: list.implicitHeight
        clip: true
        opacity: root.infoMode ? 1 : 0
        visible: opacity > 0
        enabled: root.infoMode

        Behavior on opacity {
            NumberAnimation {
                duration: 500
            }
        }

        InstructionsList {
            id: list

            width: parent.width
            instructions: root.instructions
            color: root.instructionsColor
        }
    }
}

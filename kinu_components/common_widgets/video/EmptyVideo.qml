import QtQuick
import Kinu.Components

// What a video view shows when its video cannot be played: inside 16 of margin, a beige panel
// with the empty-video picture (85 high) and, over it, "No video found for this exercise".
Item {
    objectName: "emptyVideo"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 16
        color: Theme.colors.kinuBeige
        radius: Theme.smallRadius

        Image {
            anchors.centerIn: parent
            height: 85
            source: "qrc:/assets/empty_video.svg"
            sourceSize.height: 85
            fillMode: Image.PreserveAspectFit
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "No video found for this exercise"
            font: Theme.text.titleSmall
            color: Theme.colors.kinuBlack
        }
    }
}

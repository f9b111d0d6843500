import QtQuick
import Kinu.Components

// What a video view shows when its video cannot be played: inside 16 of margin, a beige panel
// with the empty-video picture (85 high, less in a smaller panel) and, over it, "No video found
// for this exercise", wrapped inside the panel, or left out where it does not fit.
Item {
    objectName: "emptyVideo"

    Rectangle {
        id: panel

        anchors.fill: parent
        anchors.margins: 16
        color: Theme.colors.kinuBeige
        radius: Theme.smallRadius

        Image {
            anchors.centerIn: parent
            height: Math.max(0, Math.min(85, panel.height - 16))
            source: Theme.colors.dark ? "qrc:/assets/empty_video_dark.svg" : "qrc:/assets/empty_video.svg"
            sourceSize.height: 85
            fillMode: Image.PreserveAspectFit
        }

        Text {
            anchors.centerIn: parent
            width: Math.max(0, panel.width - 32)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("No video found for this exercise")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            font: Theme.text.titleSmall
            color: Theme.colors.kinuBlack
            // A word wider than the panel, or more lines than it holds: none.
            visible: contentWidth <= width && contentHeight <= panel.height - 16
        }
    }
}

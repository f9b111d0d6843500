import QtQuick
import Kinu.Components

// What a picture without an address shows: a beige panel with the empty
// picture and "No image found", which wraps to fit inside the panel's 8 of
// margin and is left out where even that does not fit (a small thumbnail).
Rectangle {
    id: root

    implicitWidth: 160
    implicitHeight: 120
    color: Theme.colors.kinuBeige
    radius: Theme.smallRadius
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("No image found")

    Image {
        anchors.fill: parent
        anchors.margins: 8
        // The dark palette draws the frame in dark greys under its light caption.
        source: Theme.colors.dark ? "qrc:/assets/empty_video_dark.svg" : "qrc:/assets/empty_video.svg"
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    Text {
        objectName: "emptyImageCaption"
        anchors.centerIn: parent
        width: Math.max(0, root.width - 16)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No image found")
        textFormat: Text.PlainText
        font: Theme.text.titleSmall
        color: Theme.colors.kinuBlack
        // A word wider than the panel, or more lines than it holds: none.
        visible: contentWidth <= width && contentHeight <= root.height - 16
    }
}

import QtQuick
import Kinu.Components

// What a picture without an address shows: a beige panel with the empty
// picture and "No image found".
Rectangle {
    implicitWidth: 160
    implicitHeight: 120
    color: Theme.colors.kinuBeige
    radius: Theme.smallRadius
    Accessible.role: Accessible.Graphic
    Accessible.name: "No image found"

    Image {
        anchors.fill: parent
        anchors.margins: 8
        source: "qrc:/assets/empty_video.svg"
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    Text {
        anchors.centerIn: parent
        text: "No image found"
        font: Theme.text.titleSmall
        color: Theme.colors.kinuBlack
    }
}

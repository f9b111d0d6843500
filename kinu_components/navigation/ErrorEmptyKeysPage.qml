import QtQuick
import Kinu.Components

// Shown first when the starting page needs an id the host did not send.
KinuPage {
    background: Rectangle {
        color: "white"
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "apiKey & userId params are required"
    }
}

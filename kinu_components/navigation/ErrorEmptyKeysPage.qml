import QtQuick
import Kinu.Components

// Shown first when the starting page needs an id the host did not send.
KinuPage {
    background: Rectangle {
        color: Theme.app.pageBackground
    }

    Text {
        objectName: "emptyKeysText"
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("apiKey & userId params are required")
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        // The module's default text style: body medium in the body colour.
        font: Theme.text.bodyMedium
        color: Theme.text.bodyColor
    }
}

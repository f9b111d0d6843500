import QtQuick
import Kinu.Components

// No sessions at all: the message, 150 down.
Item {
    objectName: "sessionsEmpty"
    implicitHeight: 150 + message.implicitHeight

    Text {
        id: message

        y: 150
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("You don’t have any sessions yet!")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Theme.text.titleLarge
        color: Theme.colors.kinuNavy
    }
}

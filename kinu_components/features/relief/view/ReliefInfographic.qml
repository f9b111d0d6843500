import QtQuick
import Kinu.Components

// An infographic step of a relief flow: the word "Infographic", with the back
// button the other steps have (back to the welcome page, where "GET STARTED"
// shows this step again) and the module's close button. How an infographic
// is drawn and how the flow goes on from it is not settled yet, so it offers
// no control to go on. Escape and the back key go back as the button does.
Rectangle {
    color: Theme.app.pageBackground

    Item {
        anchors.fill: parent
        anchors.topMargin: 48
        anchors.leftMargin: 24
        anchors.rightMargin: 24

        CustomBackButton {
            objectName: "reliefInfographicBack"
            anchors.top: parent.top
            anchors.left: parent.left
        }

        CustomCloseButton {
            objectName: "reliefInfographicClose"
            anchors.top: parent.top
            anchors.right: parent.right
        }
    }

    Text {
        objectName: "reliefInfographic"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: qsTr("Infographic")
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font: Theme.text.headlineMedium
        color: Theme.colors.kinuNavy
    }
}

import QtQuick
import Kinu.Components

// The welcome page of a relief flow (the route "relief"): what the flow is
// for, and "GET STARTED", which opens the flow where the user left it (and,
// after a failure, asks again for the page that failed).
KinuPage {
    id: page

    // Ids are texts in QML (a number would not hold every id exactly).
    property string reliefId

    background: null

    ReliefPageModel {
        id: welcome

        reliefId: page.reliefId
    }

    ReliefFrame {
        anchors.fill: parent
        title: qsTr("Welcome message")
        message: qsTr("A bit of context to let them know what they're in for.")

        FilledButton {
            objectName: "reliefGetStarted"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("GET STARTED")
            onClicked: welcome.getStarted()
        }
    }
}

import QtQuick
import Kinu.Components

// The closing page of a relief flow, laid out like the welcome page. What a
// further circuit would be is the backend's to decide and the flow's request
// cannot ask for one, so "TRY ANOTHER MOVE" does nothing yet; "LEAVE FOR NOW"
// leaves the module as the close button does.
ReliefFrame {
    title: "Confirmation message"
    message: "Based on user responses and re-assessments, giving option to go through another circuit or leave for now."
    // The back key leaves, as the close button does.
    Keys.onEscapePressed: ModuleExit.exitSDK()
    Keys.onBackPressed: ModuleExit.exitSDK()

    FilledButton {
        objectName: "reliefTryAnotherMove"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "TRY ANOTHER MOVE"
    }

    TextButton {
        objectName: "reliefLeaveForNow"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "LEAVE FOR NOW"
        onClicked: ModuleExit.exitSDK()
    }
}

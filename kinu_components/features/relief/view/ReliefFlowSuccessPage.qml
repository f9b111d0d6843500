import QtQuick
import Kinu.Components

// The closing page of a relief flow, laid out like the welcome page. What a
// further circuit would be is the backend's to decide and the flow's request
// cannot ask for one, so "TRY ANOTHER MOVE" does nothing yet; "LEAVE FOR NOW"
// leaves the module as the close button does.
ReliefFrame {
    title: qsTr("Confirmation message")
    message: qsTr("Based on user responses and re-assessments, giving option to go through another circuit or leave for now.")
    // The back key leaves, as the close button does.
    Keys.onEscapePressed: ModuleExit.exitSDK()
    Keys.onBackPressed: ModuleExit.exitSDK()

    FilledButton {
        objectName: "reliefTryAnotherMove"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("TRY ANOTHER MOVE")
    }

    TextButton {
        objectName: "reliefLeaveForNow"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("LEAVE FOR NOW")
        onClicked: ModuleExit.exitSDK()
    }
}

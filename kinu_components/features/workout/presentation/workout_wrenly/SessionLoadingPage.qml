import QtQuick
import Kinu.Components

// The workout fetch (route "wrenly-session-loading"): "building your
// session" over a progress ring while the workout is fetched; on any failure
// "Workout not found with attributes selected" and "GO BACK"; with the
// workout, nothing, as the page is then replaced by the overview.
KinuPage {
    id: page

    background: Rectangle {
        color: Theme.app.pageBackground
    }

    SessionLoadingModel {
        id: loading
    }

    Column {
        objectName: "sessionLoading"
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        visible: loading.status === PageStatus.Loading

        // A word longer than the line (large text) is drawn smaller.
        WordFitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("building your session")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            textStyle: Theme.text.displayLarge
            color: Theme.colors.kinuNavy
            style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
            styleColor: Theme.colors.shadow
        }

        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            strokeWidth: 20
            color: Theme.colors.kinuNavy
        }
    }

    Column {
        objectName: "sessionLoadingFailed"
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        visible: loading.status === PageStatus.Error

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Workout not found with attributes selected")
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            textFormat: Text.PlainText
            font: Theme.text.bodyLarge
            color: Theme.text.bodyColor
        }

        FilledButton {
            objectName: "sessionLoadingGoBack"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("GO BACK")
            onClicked: Navigator.pop()
        }
    }
}

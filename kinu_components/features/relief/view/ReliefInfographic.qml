import QtQuick
import Kinu.Components

// An infographic step of a relief flow: only the word "Infographic". How an
// infographic is drawn and how the flow goes on from it is not settled yet,
// so it offers no control to go on.
Rectangle {
    color: Theme.app.pageBackground

    Text {
        objectName: "reliefInfographic"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: "Infographic"
        font: Theme.text.headlineMedium
        color: Theme.colors.kinuNavy
    }
}

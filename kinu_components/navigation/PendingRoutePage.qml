import QtQuick
import Kinu.Components

// First page for a route whose page is not part of this build: an empty page
// in the module's colours, so the shell still starts.
KinuPage {
    id: page

    background: Rectangle {
        color: Theme.app.pageBackground
    }

    Text {
        anchors.centerIn: parent
        color: Theme.text.bodyColor
        font: Theme.text.titleMedium
        text: page.routeName
        textFormat: Text.PlainText
    }
}

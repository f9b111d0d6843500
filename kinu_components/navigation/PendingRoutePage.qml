import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// First page for a route whose page is not part of this build: an empty page
// in the module's colours, so the shell still starts.
KinuPage {
    property var routeArguments: ({})

    background: Rectangle {
        color: Theme.app.pageBackground
    }

    Text {
        anchors.centerIn: parent
        color: Theme.text.bodyColor
        font: Theme.text.titleMedium
        text: routeName
    }
}

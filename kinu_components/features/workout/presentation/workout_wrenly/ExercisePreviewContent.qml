import QtQuick
import Kinu.Components

// The exercise preview of the session overview, shown in KinuDialog: the
// exercise's name, centred, above its video in a box 250 high.
Column {
    id: root

    property string name
    property string videoUrl

    width: 310
    spacing: 16
    // The dialog frame takes this name; the column is no node of its own.
    Accessible.name: name
    Accessible.ignored: true

    Text {
        objectName: "exercisePreviewName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.name
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font: Theme.text.titleLarge
        color: Theme.colors.kinuNavy
    }

    CachedVideoPlayerWidget {
        objectName: "exercisePreviewVideo"
        width: parent.width
        height: 250
        url: root.videoUrl
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// A picture from the network at `url`, `width` by `height`, scaled by `fit`
// (an Image.fillMode): a spinner while it loads, an error mark when it fails,
// EmptyImage when there is no address. Loads through the engine's network
// access (the module's image cache). `description` names it for accessibility.
Item {
    id: root

    property string url
    property int fit: Image.PreserveAspectFit
    property string description
    readonly property int status: url === "" ? Image.Null : image.status

    implicitWidth: 160
    implicitHeight: 120
    Accessible.role: Accessible.Graphic
    Accessible.name: description

    EmptyImage {
        anchors.fill: parent
        visible: root.url === ""
    }

    Image {
        id: image

        objectName: "cachedImagePicture"
        anchors.fill: parent
        source: root.url
        fillMode: root.fit
        asynchronous: true
        visible: status === Image.Ready
    }

    BusyIndicator {
        objectName: "cachedImageLoading"
        anchors.centerIn: parent
        width: Math.min(36, root.width, root.height)
        height: width
        running: image.status === Image.Loading
        visible: running
        palette.dark: Theme.app.primary
    }

    GlyphIcon {
        objectName: "cachedImageError"
        anchors.centerIn: parent
        width: Math.min(24, root.width, root.height)
        height: width
        visible: image.status === Image.Error
        glyph: "error"
        color: Theme.colors.kinuBlack
    }
}

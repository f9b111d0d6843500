import QtQuick

// A full-screen component (390 by 844) shown at `previewScale`, with a caption.
Column {
    id: root

    property Component screen
    property string label
    property real previewScale: 0.4

    spacing: 4

    Rectangle {
        width: 390 * root.previewScale + 2
        height: 844 * root.previewScale + 2
        color: "transparent"
        border.color: "#C8CDD6"
        clip: true

        Loader {
            x: 1
            y: 1
            width: 390
            height: 844
            scale: root.previewScale
            transformOrigin: Item.TopLeft
            sourceComponent: root.screen
        }
    }

    GalleryLabel {
        text: root.label
    }
}

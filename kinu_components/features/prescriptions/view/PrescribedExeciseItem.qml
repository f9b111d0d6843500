import QtQuick
import Kinu.Components

// One exercise tile: its picture in a 150 square with the medium corners (the
// tappable part), and 12 below it the name, centred.
Column {
    id: root

    property string name
    property string imageUrl
    // The tile's position in the flattened list, for tests and accessibility.
    property int prescriptionIndex: -1

    signal tap

    width: 150
    spacing: 12

    RoundedContainer {
        objectName: "prescriptionTileImage"
        width: 150
        height: 150
        dropShadow: false
        tappable: true
        accessibleName: root.name
        onTap: root.tap()

        CachedImage {
            anchors.fill: parent
            url: root.imageUrl
            fit: Image.PreserveAspectCrop
            radius: Theme.mediumRadius
            description: root.name
        }
    }

    // A word wider than the tile (large text) is drawn smaller.
    WordFitText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        textFormat: Text.PlainText
        textStyle: Theme.text.bodyMedium
        color: Theme.text.bodyColor
    }
}

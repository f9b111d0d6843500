import QtQuick
import Kinu.Components

// One feature tile of the dashboard: a white card with the feature's icon in
// a white circle, its title and its description; a tap opens `route`.
RoundedContainer {
    id: root

    property url icon
    property string title
    property string subtitle
    property route route

    implicitWidth: 358
    implicitHeight: content.height + 48
    tappable: true
    accessibleName: title
    accessibleDescription: subtitle
    onTap: Navigator.push(route)

    Item {
        id: content

        x: 24
        // In the middle of a tile made as high as its neighbour's.
        y: Math.max(24, (root.height - height) / 2)
        width: root.width - 48
        height: Math.max(circle.height, texts.implicitHeight)

        KinuShadow {
            id: circleShadow

            anchors.fill: circle
            surfaceColor: Theme.colors.surface
            radius: width / 2
            color: Theme.colors.shadow
            offsetX: 0
            offsetY: 3
            blur: 6
        }

        Rectangle {
            id: circle

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            color: circleShadow.drawn ? "transparent" : Theme.colors.surface

            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                // The icons are drawn black; the dark palette tints them.
                source: Theme.colors.dark ? KinuImages.tintedResource(root.icon, Theme.colors.iconsColor) : root.icon
                sourceSize.width: 24
                sourceSize.height: 24
            }
        }

        Column {
            id: texts

            anchors.left: circle.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            // A word wider than the tile (large text) is drawn smaller.
            WordFitText {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                textStyle: Theme.text.headlineSmall
                color: Theme.colors.kinuNavy
            }

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 4
                elide: Text.ElideRight
                text: root.subtitle
                textFormat: Text.PlainText
                font: Theme.text.bodyMedium
                color: Theme.text.bodyColor
            }
        }
    }
}

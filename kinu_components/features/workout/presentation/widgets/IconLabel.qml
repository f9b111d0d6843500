import QtQuick
import Kinu.Components

// An SVG icon `size` across tinted with the theme's icon colour, and 8 to its
// right `text`, in the large body style when `large`, else the medium one.
Row {
    id: root

    property string icon
    property string text
    property real size: 24
    property bool large: false

    spacing: 8

    TintedIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: root.size
        height: root.size
        asset: root.icon
        color: Theme.colors.iconsColor
    }

    Text {
        objectName: "iconLabelText"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width > 0 ? Math.max(0, root.width - root.size - root.spacing) : implicitWidth
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: root.large ? Theme.text.bodyLarge : Theme.text.bodyMedium
        color: Theme.text.bodyColor
    }
}

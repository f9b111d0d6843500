import QtQuick
import Kinu.Components

// An SVG icon `size` across tinted with the theme's icon colour, and 8 to its
// right `text`, in the large body style when `large`, else the medium one,
// both centred on one line. Given a width, the text wraps inside what the icon
// leaves of it, in at most `maximumLineCount` lines (the last one cut with an
// ellipsis); without one, the label is as wide as icon and text need (the
// text's own width does not follow the label's, so nothing loops).
Item {
    id: root

    property string icon
    property string text
    property real size: 24
    property bool large: false
    property int maximumLineCount: 1000

    implicitWidth: root.size + 8 + label.implicitWidth
    implicitHeight: Math.max(root.size, label.height)

    TintedIcon {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: root.size
        height: root.size
        asset: root.icon
        color: Theme.colors.iconsColor
    }

    Text {
        id: label

        objectName: "iconLabelText"
        anchors.left: parent.left
        anchors.leftMargin: root.size + 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - anchors.leftMargin)
        text: root.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: root.maximumLineCount
        elide: Text.ElideRight
        font: root.large ? Theme.text.bodyLarge : Theme.text.bodyMedium
        color: Theme.text.bodyColor
    }
}

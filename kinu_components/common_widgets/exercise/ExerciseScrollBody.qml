import QtQuick
import Kinu.Components

// The scrolling body of an exercise screen over its footer: the items declared
// inside stack top to bottom in a column `inset` from either side, in a view
// from `topMargin` below the top down to the "Powered by" footer. The content
// is at least one higher than the view, so the view always gives under a drag.
// `viewHeight` is the height of that view, for a screen that fits its parts
// into it.
Item {
    id: root

    property real topMargin: 0
    property real inset: 0
    readonly property alias viewHeight: scroll.height
    default property alias content: body.data

    Flickable {
        id: scroll

        anchors.top: parent.top
        anchors.topMargin: root.topMargin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentHeight: Math.max(body.implicitHeight, height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: body

            x: root.inset
            width: parent.width - 2 * root.inset
        }
    }

    PoweredByBottom {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: Theme.colors.surface
    }

}

import QtQuick

// A screen-high body that scrolls when its content does not fit: the items
// declared inside lie on `body`, which is as high as the view or as
// `neededHeight` when that is more, so a layout anchored to both ends of the
// body keeps its shape on a tall screen and scrolls, clipped at the view's
// edges, on a short one.
Flickable {
    id: root

    default property alias content: body.data
    // The least height the content takes with its gaps at their smallest.
    property real neededHeight: 0
    readonly property alias body: body

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, neededHeight)
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Item {
        id: body

        width: root.width
        height: root.contentHeight
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// An accordion tile: a white card (16 from the sides, 4 from its
// neighbours) whose header shows `title` (taking the free width) and
// `trailing`; a tap on an enabled header toggles `controller` and then
// reports `tap`. While open the `content` block shows below, growing and
// shrinking over 200 ms, and the shadow is stronger. `title`, `trailing`
// and `content` are items declared in place (`title: Text { ... }`).
// The header is a button named `accessibleName` and described by
// `accessibleDescription`.
// ExpandedTileList sets `controller`, `index` and `listState` on its tiles.
Item {
    id: root

    property Item title: null
    property Item trailing: null
    property Item content: null
    property ExpandedTileController controller: ownController
    property int index: 0
    property ExpandedTileListState listState: null
    property string accessibleName: qsTr("Tile")
    // What the header's trailing part shows, read after its name.
    property string accessibleDescription
    readonly property bool isExpanded: controller ? controller.isExpanded : false

    signal tap

    // Puts a declared item into its slot; `fill` makes it as wide as the slot.
    function place(item, slot, fill) {
        if (!item)
            return
        item.parent = slot
        if (fill)
            item.width = Qt.binding(function () {
                return slot.width
            })
    }

    implicitWidth: parent ? parent.width : 390
    implicitHeight: card.height + 8

    onTitleChanged: place(title, titleSlot, true)
    onTrailingChanged: place(trailing, trailingSlot, false)
    onContentChanged: place(content, contentSlot, true)
    Component.onCompleted: {
        place(title, titleSlot, true)
        place(trailing, trailingSlot, false)
        place(content, contentSlot, true)
    }

    ExpandedTileController {
        id: ownController
    }

    // The card and its shadow are one picture while the shadow is drawn.
    KinuShadow {
        id: shadow

        anchors.fill: card
        surfaceColor: Theme.colors.surface
        radius: Theme.mediumRadius
        color: Theme.colors.shadow
        offsetX: root.isExpanded ? 4 : 2
        offsetY: root.isExpanded ? 6 : 3
        blur: root.isExpanded ? 12 : 6
    }

    Rectangle {
        id: card

        x: 16
        y: 4
        width: root.width - 32
        height: header.height + body.height
        radius: Theme.mediumRadius
        color: shadow.drawn ? "transparent" : Theme.colors.surface

        Item {
            id: header

            width: parent.width
            height: Math.max(titleSlot.height, trailingSlot.height) + 48

            AbstractButton {
                id: headerButton

                objectName: "expandedTileHeader"
                anchors.fill: parent
                text: root.accessibleName
                focusPolicy: Qt.TabFocus
                FocusRing {}
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.description: root.accessibleDescription
                Accessible.onPressAction: if (enabled) clicked()
                background: InkRipple {
                    clipRadius: Theme.mediumRadius
                    anchor: headerButton
                    pressed: headerButton.pressed
                    active: headerButton.down
                    color: Theme.colors.divider
                }
                onClicked: {
                    if (root.controller)
                        root.controller.toggle()
                    root.tap()
                    if (root.listState)
                        root.listState.tileTapped(root.index)
                }
            }

            Item {
                id: titleSlot

                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.right: trailingSlot.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                height: root.title ? root.title.height : 0
            }

            Item {
                id: trailingSlot

                anchors.right: parent.right
                anchors.rightMargin: 24 + 4
                anchors.verticalCenter: parent.verticalCenter
                width: root.trailing ? root.trailing.width : 0
                height: root.trailing ? root.trailing.height : 0
            }
        }

        Item {
            id: body

            objectName: "expandedTileBody"
            y: header.height
            width: parent.width
            height: root.isExpanded ? contentSlot.height + 24 : 0
            clip: true

            Behavior on height {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutCubic
                }
            }

            Item {
                id: contentSlot

                x: 24
                width: parent.width - 48
                height: root.content ? root.content.height : 0
                visible: body.height > 0
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kinu.Components

// The frame KinuDialog.show opens: a modal popup over a dimmed barrier (a
// tap outside does nothing) with a white box 16 below its top holding an
// instance of `child` made with `childProperties`, and the round close button
// overlapping the box's top edge, 24 from the right. A child taller than the
// window leaves scrolls inside the box, clipped at its edges. The popup
// closes when its session finishes. Open, it is a dialog named as its child
// names itself (`Accessible.name`), it has the keyboard focus, and what it
// covers is out of the accessibility tree; closed, the focus goes back where
// it was.
Popup {
    id: dialog

    property KinuDialogSession session: KinuDialogSession {}
    property Component child
    property var childProperties: ({})
    property Item childItem: null

    parent: T.Overlay.overlay
    anchors.centerIn: T.Overlay.overlay
    // 40 from each side of a phone; no wider than a large phone's dialog on
    // a tablet.
    width: T.Overlay.overlay ? Math.min(T.Overlay.overlay.width - 80, 400) : 310
    // The box stays 24 inside the window's top and bottom (below the close
    // button's overhang); a taller content scrolls inside it.
    readonly property real contentRoom: T.Overlay.overlay ? T.Overlay.overlay.height - 48 - 16 - 64 : 700
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null

    ModuleDirection {
        id: direction
    }

    AccessibilityShield {
        keep: dialog.contentItem
        active: dialog.visible
    }

    DialogContent {
        // Drawn in the window's overlay: mirrored as the module's pages are.
        LayoutMirroring.enabled: direction.rightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: dialog.width
        implicitHeight: box.y + box.height
        Accessible.name: dialog.childItem ? dialog.childItem.Accessible.name : ""
        // Escape and the back key do what the close button does.
        Keys.onEscapePressed: dialog.session.closePressed()
        Keys.onBackPressed: dialog.session.closePressed()

        RoundedSvgButton {
            objectName: "dialogCloseButton"
            // Drawn over the box's top edge, above its title, and read first.
            z: 1
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 24
            text: qsTr("Close")
            source: "assets/icon_close.svg"
            foregroundColor: Theme.colors.iconsColor
            hideDropShadow: Theme.colors.hideDropShadow
            onTap: dialog.session.closePressed()
        }

        Rectangle {
            id: box

            y: 16
            width: parent.width
            height: holder.height + 64
            radius: Theme.mediumRadius
            color: Theme.colors.surface

            Flickable {
                id: holder

                objectName: "dialogContent"
                x: 16
                y: 32
                width: box.width - 32
                height: Math.min(contentHeight, Math.max(0, dialog.contentRoom))
                contentWidth: width
                contentHeight: dialog.childItem ? dialog.childItem.height : 0
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
            }
        }

    }

    Binding {
        target: dialog.childItem
        property: "width"
        value: holder.width
        when: dialog.childItem !== null
    }

    Connections {
        target: dialog.session

        function onFinished() {
            dialog.close()
        }
    }

    Component.onCompleted: {
        if (child)
            childItem = child.createObject(holder.contentItem, childProperties)
    }
}

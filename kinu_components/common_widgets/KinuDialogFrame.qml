import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kinu.Components

// The frame KinuDialog.show opens: a modal popup over a dimmed barrier (a
// tap outside does nothing) with a white box 16 below its top holding an
// instance of `child` made with `childProperties`, and the round close button
// overlapping the box's top edge, 24 from the right. The popup closes when its
// session finishes.
Popup {
    id: dialog

    property KinuDialogSession session: KinuDialogSession {}
    property Component child
    property var childProperties: ({})
    property Item childItem: null

    parent: T.Overlay.overlay
    anchors.centerIn: T.Overlay.overlay
    width: T.Overlay.overlay ? T.Overlay.overlay.width - 80 : 310
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null

    Item {
        implicitWidth: dialog.width
        implicitHeight: box.y + box.height

        Rectangle {
            id: box

            y: 16
            width: parent.width
            height: holder.height + 64
            radius: Theme.mediumRadius
            color: Theme.colors.surface

            Item {
                id: holder

                objectName: "dialogContent"
                x: 16
                y: 32
                width: box.width - 32
                height: dialog.childItem ? dialog.childItem.height : 0
            }
        }

        RoundedSvgButton {
            objectName: "dialogCloseButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 24
            text: qsTr("Close")
            source: "assets/icon_close.svg"
            foregroundColor: Theme.colors.iconsColor
            hideDropShadow: Theme.colors.hideDropShadow
            onTap: dialog.session.closePressed()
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
            childItem = child.createObject(holder, childProperties)
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The application theme's filled button: 300 by 50 (narrower when the space
// is, higher when large text wraps the label), square corners, the theme's
// elevation (none with hideDropShadow), text in the label-large style.
AbstractButton {
    id: root

    property color color: Theme.app.primary
    property color textColor: Theme.app.onPrimary

    implicitWidth: parent ? Math.min(Theme.app.buttonWidth, parent.width) : Theme.app.buttonWidth
    // Higher where large text wraps the label.
    implicitHeight: Math.max(Theme.app.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    focusPolicy: Qt.TabFocus
    FocusRing {}
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    font: Theme.app.buttonFont

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.enabled ? root.textColor : Theme.app.onSurface
        opacity: root.enabled ? 1.0 : 0.38
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A label wider than the button (large text) wraps, to three lines at most.
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    background: Item {
        ElevationShadow {
            anchors.fill: parent
            radius: Theme.app.buttonRadius
            elevation: root.enabled ? Theme.app.buttonElevation : 0
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.app.buttonRadius
            color: root.enabled ? root.color : Theme.app.onSurface
            opacity: root.enabled ? 1.0 : 0.12
        }

        InkRipple {
            anchors.fill: parent
            clipRadius: Theme.app.buttonRadius
            anchor: root
            pressed: root.pressed
            active: root.down
            color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.24)
        }
    }
}

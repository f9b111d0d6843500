import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The application theme's text button: 300 by 50 (narrower when the space
// is, higher when large text wraps the label), square corners, text in the
// label-large style in `color`.
AbstractButton {
    id: root

    property color color: Theme.app.primary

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
        color: root.color
        opacity: root.enabled ? 1.0 : 0.38
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A label wider than the button (large text) wraps, to three lines at most.
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    background: InkRipple {
        clipRadius: Theme.app.buttonRadius
        anchor: root
        pressed: root.pressed
        active: root.down
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.12)
    }
}

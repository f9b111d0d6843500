import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// A picture tile of the directory: a white box 260 by 220 (small corner
// radius, drop shadow) holding the 200 by 200 `source` with rounded corners,
// 2 of margin around it; a press highlights the margin in `highlightColor`.
AbstractButton {
    id: root

    property url source
    property color highlightColor: Theme.colors.assessments

    implicitWidth: 260 + 4
    implicitHeight: 220 + 4
    padding: 0
    focusPolicy: Qt.TabFocus
    FocusRing {}
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    background: Rectangle {
        radius: Theme.smallRadius + 2
        color: root.highlightColor
        visible: root.down
    }

    // The box and its shadow are one picture while the shadow is drawn.
    KinuShadow {
        id: shadow

        x: 2
        y: 2
        width: 260
        height: 220
        radius: Theme.smallRadius
        color: Theme.colors.shadow
        surfaceColor: Theme.colors.surface
        offsetX: 0
        offsetY: 3
        blur: 6
    }

    Rectangle {
        id: box

        x: 2
        y: 2
        width: 260
        height: 220
        radius: Theme.smallRadius
        color: shadow.drawn ? "transparent" : Theme.colors.surface

        Image {
            anchors.centerIn: parent
            width: 200
            height: 200
            source: root.source
            sourceSize.width: 200
            sourceSize.height: 200
            fillMode: Image.PreserveAspectCrop
            smooth: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.text

            CornerMask {
                anchors.fill: parent
                radius: Theme.smallRadius
                color: Theme.colors.surface
            }
        }
    }
}

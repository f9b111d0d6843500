import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The module's slider: one handle at `values[0]` between `min` and `max` in
// whole steps of `step`, a 24-high rounded track with a drop shadow whose part
// up to the handle runs from the background colour to the slider colour, and
// a round handle with two small arrows. Every move reports
// `dragging(handleIndex, lowerValue, upperValue)`.
Slider {
    id: root

    property list<real> values: [0]
    property alias min: root.from
    property alias max: root.to
    property real step: 1
    property string accessibleName: qsTr("Slider")
    // Qt 6.4's accessibility reads a slider's range from these two names.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    // What the track and handle are drawn in.
    readonly property color trackColor: enabled ? Theme.colors.sliderInputBackgroundColor : Theme.colors.disabledTrack
    readonly property color activeStartColor: enabled ? Theme.colors.sliderInputBackgroundColor : Theme.colors.disabledFill
    readonly property color activeEndColor: enabled ? Theme.colors.sliderInputColor : Theme.colors.disabledFill
    readonly property color handleColor: Theme.colors.sliderInputIconColor

    signal dragging(int handleIndex, real lowerValue, real upperValue)

    from: 0
    to: 10
    value: values.length > 0 ? values[0] : from
    stepSize: step
    snapMode: Slider.SnapAlways
    live: true
    implicitWidth: 300
    implicitHeight: 35
    padding: 0
    focusPolicy: Qt.TabFocus
    FocusRing {}
    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.onIncreaseAction: {
        if (!enabled)
            return
        increase()
        moved()
    }
    Accessible.onDecreaseAction: {
        if (!enabled)
            return
        decrease()
        moved()
    }

    onMoved: dragging(0, value, value)

    background: Item {
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        width: root.availableWidth
        height: 24

        KinuShadow {
            anchors.fill: parent
            radius: height / 2
            color: Theme.colors.shadow
            offsetX: 0
            offsetY: 3
            blur: 6
        }

        Rectangle {
            objectName: "sliderTrack"
            anchors.fill: parent
            radius: Math.min(Theme.bigRadius, height / 2)
            color: root.trackColor
        }

        Rectangle {
            objectName: "sliderActiveTrack"
            // From the start of the track (its right end when mirrored) to the handle's middle.
            anchors.left: parent.left
            width: root.handle ? root.handle.width / 2 + root.position * (root.availableWidth - root.handle.width) : 0
            height: parent.height
            radius: Math.min(Theme.bigRadius, height / 2)
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0.0
                    color: root.mirrored ? root.activeEndColor : root.activeStartColor
                }
                GradientStop {
                    position: 1.0
                    color: root.mirrored ? root.activeStartColor : root.activeEndColor
                }
            }
        }
    }

    handle: Item {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: 35
        implicitHeight: 35

        KinuShadow {
            anchors.fill: parent
            radius: width / 2
            color: Theme.colors.shadow
            offsetX: 0
            offsetY: 3
            blur: 6
        }

        Rectangle {
            objectName: "sliderHandle"
            anchors.fill: parent
            radius: width / 2
            color: root.handleColor
        }

        Row {
            anchors.centerIn: parent
            // The two-way arrows are drawn as they are in either direction.
            LayoutMirroring.enabled: false

            GlyphIcon {
                width: 16.8
                height: 16.8
                glyph: "arrowLeft"
                color: Theme.colors.onAccent
                transform: Translate {
                    x: 8
                }
            }

            GlyphIcon {
                width: 16.8
                height: 16.8
                glyph: "arrowRight"
                color: Theme.colors.onAccent
                transform: Translate {
                    x: -4
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Shapes
import Kinu.Components

// The score ring: an empty ring in `trackColor` and, from the 3 o'clock
// position clockwise, the part `value` of `maximum` in `progressColor`, both
// `strokeWidth` wide. The ends of the fill are cut square at exactly its
// angle (a cap reaching past them would show more than the score). The fill
// moves to a new value over 500 ms with an ease-out curve, starting from
// empty when the ring appears.
Item {
    id: root

    property real value
    property real maximum: 100
    property real strokeWidth: 36
    property color progressColor: Theme.colors.kinuNavy
    property color trackColor: Qt.rgba(progressColor.r, progressColor.g, progressColor.b, 0.1)

    // The value drawn now, animated towards `value`.
    property real shownValue: 0
    readonly property real fraction: maximum > 0 ? Math.max(0, Math.min(1, shownValue / maximum)) : 0
    readonly property real radius: Math.max(0, Math.min(width, height) / 2 - strokeWidth / 2)

    Behavior on shownValue {
        NumberAnimation {
            duration: 500
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
        }
    }

    Component.onCompleted: shownValue = Qt.binding(() => root.value)

    Shape {
        asynchronous: true
        anchors.fill: parent

        ShapePath {
            strokeColor: root.trackColor
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.radius
                radiusY: root.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    // Nothing at all for an empty ring.
    Shape {
        asynchronous: true
        objectName: "healthScoreRingFill"
        anchors.fill: parent
        visible: root.fraction > 0

        ShapePath {
            strokeColor: root.progressColor
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.radius
                radiusY: root.radius
                startAngle: 0
                sweepAngle: 360 * root.fraction
            }
        }
    }
}

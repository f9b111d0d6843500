import QtQuick
import Kinu.Components

// The score ring: an empty ring in `trackColor` and, from the 3 o'clock
// position clockwise, the part `value` of `maximum` in `progressColor`, both
// `strokeWidth` wide. The ends of the fill are cut square at exactly its
// angle (a cap reaching past them would show more than the score), and an
// empty ring has no filled part at all. The fill moves to a new value over
// 500 ms with an ease-out curve, starting from empty when the ring appears.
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

    Behavior on shownValue {
        NumberAnimation {
            duration: 500
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
        }
    }

    Component.onCompleted: shownValue = Qt.binding(() => root.value)

    ScoreRingItem {
        objectName: "healthScoreRingDrawing"
        anchors.fill: parent
        fraction: root.fraction
        strokeWidth: root.strokeWidth
        trackColor: root.trackColor
        progressColor: root.progressColor
    }
}

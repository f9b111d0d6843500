import QtQuick
import Kinu.Components

// The discrete-slider answer input: the picture of the value at the slider's
// position (325 by 305), 48 of space on screens at least 670 high, and a
// slider from 1 to the number of values, at 1 at first. Each move chooses the
// value at the new position; nothing is chosen before the first move.
Column {
    id: root

    property AssessmentValueRows values: null
    property real position: 1

    signal answered(string value)

    width: parent ? parent.width : 358

    CachedImage {
        objectName: "discreteSliderPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 325
        height: 305
        url: root.values && root.values.count > 0 ? root.values.discreteSliderImage(root.position) : ""
    }

    Item {
        width: 1
        height: root.Window.height >= 670 ? 48 : 0
    }

    CustomSlider {
        objectName: "discreteSlider"
        width: root.width
        min: 1
        max: Math.max(1, root.values ? root.values.count : 0)
        step: 1
        values: [root.position]
        accessibleName: qsTr("Answer")
        onDragging: (handleIndex, lowerValue) => {
            root.position = lowerValue
            root.answered(root.values ? root.values.discreteSliderValue(lowerValue) : "")
        }
    }
}

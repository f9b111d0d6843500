import QtQuick
import Kinu.Components

// How many entries of the list the user has completed: "3/10 complete".
Text {
    objectName: "assessmentCounter"
    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    text: counter.text
    textFormat: Text.PlainText
    font: Theme.text.titleMedium
    color: Theme.colors.kinuNavy
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    AssessmentCounterModel {
        id: counter
    }
}

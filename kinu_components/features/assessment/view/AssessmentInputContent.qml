pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The body of an assessment screen: scrolling (and always taking a scroll
// gesture), 24 of space, the header, 8, the subtitle, 24, the answer input
// of the assessment's type, 96; the confirm button (250 by 50), or a progress
// ring while the answers are sent, docked at the bottom in the middle.
//
// The answer input is made anew whenever `inputKey` changes, so the next
// side or question starts with a fresh input.
Item {
    id: root

    // The assessment answered and its available values.
    property assessmentFields fields
    property AssessmentValueRows values: null
    // Styled text (the side word in its own colour, backend text escaped),
    // or plain text with `headerFormat` Text.PlainText.
    property string headerText
    property int headerFormat: Text.StyledText
    // The header as a screen reader reads it (plain text).
    property string spokenHeader: headerText
    property string subtitle
    property string buttonLabel: qsTr("Confirm")
    property bool buttonEnabled: false
    property bool submitting: false
    property string inputKey
    // The answer chosen earlier, shown selected by the multiple-choice input.
    property string preselected

    signal answered(string value)
    signal confirmed

    implicitWidth: 390
    implicitHeight: 700

    Flickable {
        id: scroll

        objectName: "assessmentBody"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column

            width: scroll.width

            Item {
                width: 1
                height: 24
            }

            Text {
                objectName: "assessmentHeader"
                Accessible.role: Accessible.StaticText
                Accessible.name: root.spokenHeader
                x: 24
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: root.headerFormat
                text: root.headerText
                font: Theme.text.headlineMedium
                color: Theme.colors.kinuNavy
            }

            Item {
                width: 1
                height: 8
            }

            Text {
                objectName: "assessmentSubtitle"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                x: 24
                width: parent.width - 48
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.subtitle
                textFormat: Text.PlainText
                font: Theme.text.bodyLarge
                color: Theme.text.bodyColor
            }

            Item {
                width: 1
                height: 24
            }

            // The input of the assessment's type, made anew for each key
            // (a Repeater, as Qt 6.4's Loader cannot make bound components).
            Repeater {
                model: root.fields.inputType === "dropdown" ? [root.inputKey] : []

                delegate: DropDownValues {
                    required property string modelData

                    objectName: "answerInput:" + modelData
                    x: 16
                    width: column.width - 32
                    values: root.values
                    onAnswered: value => root.answered(value)
                }
            }

            Repeater {
                model: root.fields.inputType === "videoSlider" ? [root.inputKey] : []

                delegate: VideoSliderValues {
                    required property string modelData

                    objectName: "answerInput:" + modelData
                    x: 16
                    width: column.width - 32
                    url: root.fields.video
                    onAnswered: value => root.answered(value)
                }
            }

            Repeater {
                model: root.fields.inputType === "multipleChoice" ? [root.inputKey] : []

                delegate: MultipleChoiceValues {
                    required property string modelData

                    objectName: "answerInput:" + modelData
                    x: 16
                    width: column.width - 32
                    video: root.fields.video
                    values: root.values
                    preselected: root.preselected
                    onAnswered: value => root.answered(value)
                }
            }

            Repeater {
                model: root.fields.inputType === "discreteSlider" ? [root.inputKey] : []

                delegate: DiscreteSliderValues {
                    required property string modelData

                    objectName: "answerInput:" + modelData
                    x: 16
                    width: column.width - 32
                    values: root.values
                    onAnswered: value => root.answered(value)
                }
            }

            Item {
                width: 1
                height: 96
            }
        }
    }

    Item {
        objectName: "assessmentConfirmArea"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 250
        height: 50

        ProgressRing {
            objectName: "assessmentSubmitting"
            anchors.centerIn: parent
            visible: root.submitting
            color: Theme.colors.kinuNavy
        }

        FilledButton {
            objectName: "assessmentConfirm"
            anchors.fill: parent
            visible: !root.submitting
            enabled: root.buttonEnabled
            text: root.buttonLabel
            onClicked: root.confirmed()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// A series answered as numbered questions (the route "assessment-series"):
// on "assessments_light" with the sheet from 72, the back arrow (previous
// question, or out of the series on the first), "QUESTION n/N" and the close
// button (which asks first) at the top; below, the current question's label
// and answer input, and "Continue", or "Complete" on the last question, which
// submits every answer at once. A series missing from the list or without
// questions shows the common error screen.
KinuPage {
    id: page

    // Ids are texts in QML (a number would not hold every id exactly).
    property string seriesId

    background: null

    AssessmentSeriesPageModel {
        id: series

        seriesId: page.seriesId
        onSucceeded: completeDialog.show()
    }

    // The questions, or the error screen for a series that has none (a
    // Repeater, as Qt 6.4's Loader cannot make bound components).
    Repeater {
        model: series.hasQuestions ? 0 : 1

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }

    Repeater {
        model: series.hasQuestions ? 1 : 0

        delegate: Item {
            width: page.width
            height: page.height
            // Escape and the back key do what the back arrow does.
            Keys.onEscapePressed: series.goBack()
            Keys.onBackPressed: series.goBack()

            Item {
                // Drawn over the sheet, and read before it.
                z: 1
                x: 24
                y: scaffold.topBarTop
                width: parent.width - 48
                height: 35

                RoundedSvgButton {
                    objectName: "seriesBack"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Back")
                    source: "assets/icon_arrow_back.svg"
                    foregroundColor: Theme.colors.iconsColor
                    hideDropShadow: Theme.colors.hideDropShadow
                    onTap: series.goBack()
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: question.implicitWidth
                    height: 35
                    radius: Theme.smallRadius
                    color: Theme.colors.surface

                    Text {
                        id: question

                        objectName: "seriesQuestion"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.fill: parent
                        leftPadding: 12
                        rightPadding: 12
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: series.questionText
                        textFormat: Text.PlainText
                        font: Theme.text.labelMedium
                        color: Theme.colors.assessments
                    }
                }

                RoundedSvgButton {
                    objectName: "seriesClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Close")
                    source: "assets/icon_close.svg"
                    foregroundColor: Theme.colors.iconsColor
                    hideDropShadow: Theme.colors.hideDropShadow
                    onTap: KinuDialog.show(page, leaveView)
                }
            }

            KinuScaffold {
                id: scaffold

                anchors.fill: parent
                backgroundColor: Theme.colors.assessmentsLight
                sheetTop: 72
                bodyTopPadding: 80

                AssessmentInputContent {
                    anchors.fill: parent
                    fields: series.fields
                    values: series.values
                    // The label as the backend gives it: plain text.
                    headerText: series.headerText
                    headerFormat: Text.PlainText
                    buttonLabel: series.buttonLabel
                    buttonEnabled: series.buttonEnabled
                    submitting: series.submitting
                    inputKey: series.inputKey
                    preselected: series.preselected
                    onAnswered: value => series.addAnswer(value)
                    onConfirmed: series.pressButton()
                }
            }

        }
    }

    Component {
        id: leaveView

        AlertDialogView {
            objectName: "seriesLeaveDialog"
            message: qsTr("If you leave now, your responses won't be saved.")
            buttonColor: Theme.colors.assessments
            buttonTextColor: Theme.colors.onAccent
            onStay: series.stayAndFinish()
            onLeave: series.leaveAnyway()
        }
    }

    AssessmentSeriesCompleteDialog {
        id: completeDialog

        name: series.seriesNameUpper
        thumbnail: series.seriesThumbnail
        saved: series.saved
    }
}

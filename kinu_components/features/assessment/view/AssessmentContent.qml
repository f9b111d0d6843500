pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The assessment screen: on "assessments_light" with the sheet from 72, the
// back button, the label in capitals and the information button at the top;
// below, the question with the side being answered, the answer input of the
// assessment's type and the confirm button. The information sheet opens by
// itself 700 ms after the first frame; a successful submission opens the
// completion dialog.
//
// `takesAnswers`: set by a page that takes the answers itself (the relief
// flow); the button then hands the values object to `answersTaken` and
// neither switches sides nor submits.
Item {
    id: root

    // The assessment, as AssessmentPageModel gives it.
    property fetchedAssessment assessment
    property bool takesAnswers: false
    readonly property assessmentFields fields: model.fields

    signal answersTaken(var values)

    implicitWidth: 390
    implicitHeight: 844

    Item {
        // Drawn over the sheet, and read before it.
        z: 1
        x: 24
        y: scaffold.topBarTop
        width: parent.width - 48
        height: 35

        CustomBackButton {
            objectName: "assessmentBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(label.implicitWidth, parent.width - 2 * (35 + 8))
            height: 35
            radius: Theme.smallRadius
            color: Theme.colors.surface

            Text {
                id: label

                objectName: "assessmentLabel"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                anchors.fill: parent
                leftPadding: 12
                rightPadding: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: root.fields.labelUpper
                textFormat: Text.PlainText
                font: Theme.text.labelSmall
                color: Theme.colors.assessments
            }
        }

        RoundedSvgButton {
            objectName: "assessmentInfoButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Information")
            source: "assets/icon_info.svg"
            foregroundColor: Theme.colors.iconsColor
            hideDropShadow: Theme.colors.hideDropShadow
            onTap: root.showInfoSheet()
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
            fields: model.fields
            values: model.values
            headerText: model.headerText
            spokenHeader: model.spokenHeader
            subtitle: model.subtitle
            buttonLabel: model.buttonLabel
            buttonEnabled: model.buttonEnabled
            submitting: model.submitting
            inputKey: model.inputKey
            onAnswered: value => model.addAnswer(value)
            onConfirmed: model.confirm()
        }
    }

    AssessmentContentModel {
        id: model

        assessment: root.assessment
        takesAnswers: root.takesAnswers
        view: root
        textColor: Theme.colors.kinuNavy
        sideColor: Theme.colors.assessments
        onAnswersTaken: answers => root.answersTaken(answers)
        onInfoSheetRequested: root.showInfoSheet()
        onSucceeded: completeDialog.active = true
    }

    function showInfoSheet() {
        if (infoSheet.object)
            (infoSheet.object as AssessmenInfoDialog).show()
        else
            infoSheet.active = true
    }

    // The sheet and the dialog are made when first needed, so that opening
    // the page does not pay for them.
    Instantiator {
        id: infoSheet

        active: false

        delegate: AssessmenInfoDialog {
            // Made outside the item tree: the screen is where it opens.
            parent: root
            fields: model.fields
        }

        onObjectAdded: (index, object) => (object as AssessmenInfoDialog).show()
    }

    Instantiator {
        id: completeDialog

        active: false

        delegate: AssessmentCompleteDialog {
            parent: root
            fields: model.fields
            saved: model.saved
        }

        onObjectAdded: (index, object) => (object as AssessmentCompleteDialog).show()
    }
}

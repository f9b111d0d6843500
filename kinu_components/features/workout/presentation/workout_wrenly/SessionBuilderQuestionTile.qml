pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// One builder question as an accordion tile: its icon and type, its answers
// on the right with the done badge once it is answered; open, a divider, the
// prompt and the choices, wrapping with 8 between them. A tap on a choice
// reports `choiceTapped` with the question's and the choice's ids.
ExpandedTile {
    id: tile

    // A question of SessionBuilderModel.
    property builderQuestion question

    signal choiceTapped(string questionId, string answerId)

    objectName: "question-" + tile.question.id
    accessibleName: tile.question.type
    accessibleDescription: tile.question.answersSelected
    enabled: tile.question.enabled
    opacity: enabled ? 1 : 0.6

    title: Row {
        spacing: 12

        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            asset: tile.question.icon
            color: Theme.colors.iconsColor
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tile.question.type
            textFormat: Text.PlainText
            font: Theme.text.titleLarge
            color: Theme.colors.kinuNavy
        }
    }

    trailing: Row {
        spacing: 8

        Text {
            objectName: "answersSelected"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 150)
            horizontalAlignment: Text.AlignRight
            text: tile.question.answersSelected
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.text.bodyMedium
            color: Theme.text.bodyColor
        }

        IconStatus {
            anchors.verticalCenter: parent.verticalCenter
            size: 25
            visible: tile.question.answered
        }
    }

    content: Column {
        spacing: 12

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.kinuBlack
        }

        Text {
            width: parent.width
            text: tile.question.question
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.text.bodyLarge
            color: Theme.text.bodyColor
        }

        Flow {
            id: choices

            width: parent.width
            spacing: 8

            // One button per choice, kept while the answers change: the model
            // is the number of choices, so a toggle that replaces the question's
            // row updates the buttons in place instead of making them anew (new
            // buttons would stand unplaced for a moment, under the finger).
            Repeater {
                model: tile.question.choiceCount

                delegate: CustomRectableButton {
                    required property int index
                    readonly property builderChoice answer: tile.question.choiceAt(index)

                    objectName: "choice-" + tile.question.id + "-" + answer.id
                    width: Math.min(tile.question.choiceWidth, choices.width)
                    height: tile.question.choiceHeight
                    text: answer.description
                    selected: answer.selected
                    onTap: tile.choiceTapped(tile.question.id, answer.id)
                }
            }
        }
    }
}

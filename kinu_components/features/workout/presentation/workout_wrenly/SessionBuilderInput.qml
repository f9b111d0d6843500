pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The builder's questions: on "session_light" with the sheet from 200, the
// back button at the top, the title, one accordion tile per question (a
// question opens only once the one before it is answered; one open at a
// time) and "BUILD SESSION" at the bottom, enabled once the answers allow a
// session. A new list generation makes the list anew, every tile closed.
Item {
    id: root

    // The page's SessionBuilderModel; without one the list is empty.
    property SessionBuilderModel builder: null

    implicitWidth: 390
    implicitHeight: 844

    KinuScaffold {
        id: scaffold

        anchors.fill: parent
        backgroundColor: Theme.colors.sessionLight
        sheetTop: 200
        bodyTopPadding: 72

        Text {
            id: title

            objectName: "sessionBuilderTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Session Builder"
            textFormat: Text.PlainText
            font: Theme.text.headlineLarge
            color: Theme.colors.session
            style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
            styleColor: "#29000000"
        }

        Repeater {
            model: [root.builder?.listGeneration ?? 0]

            delegate: ExpandedTileList {
                id: list

                required property int modelData

                objectName: "list-questions-" + modelData
                y: title.height + 24
                width: parent.width
                height: parent.height - y
                clip: true
                bottomMargin: buildButton.height + 32
                itemCount: root.builder?.questions.length ?? 0
                itemBuilder: questionTile
            }
        }
    }

    Component {
        id: questionTile

        ExpandedTile {
            id: tile

            readonly property var question: root.builder?.questions[tile.index] ?? {}

            objectName: "question-" + question.id
            accessibleName: question.type ?? ""
            enabled: question.enabled ?? false
            opacity: enabled ? 1 : 0.6

            title: Row {
                spacing: 12

                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 26
                    asset: tile.question.icon ?? ""
                    color: Theme.colors.iconsColor
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.question.type ?? ""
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
                    text: tile.question.answersSelected ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.text.bodyMedium
                    color: Theme.text.bodyColor
                }

                IconStatus {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 25
                    visible: (tile.question.answersSelected ?? "") !== ""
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
                    text: tile.question.question ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: Theme.text.bodyLarge
                    color: Theme.text.bodyColor
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: tile.question.answers ?? []

                        delegate: CustomRectableButton {
                            required property var modelData
                            required property int index

                            objectName: "choice-" + tile.question.id + "-" + modelData.id
                            width: Math.min(tile.question.choiceWidth, parent.width)
                            height: tile.question.choiceHeight
                            text: modelData.description
                            selected: modelData.selected
                            onTap: root.builder?.toggleAnswer(tile.index, index)
                        }
                    }
                }
            }
        }
    }

    CustomBackButton {
        x: 24
        y: scaffold.topBarTop
    }

    FilledButton {
        id: buildButton

        objectName: "buildSession"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: "BUILD SESSION"
        color: Theme.colors.session
        enabled: root.builder?.valid ?? false
        onClicked: root.builder?.buildSession()
    }
}

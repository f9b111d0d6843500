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
    // The empty list the tiles read without a builder.
    property builderQuestions noQuestions

    implicitWidth: 390
    implicitHeight: 844

    // Before the list, so that a screen reader reads it first, as drawn;
    // drawn above the list.
    CustomBackButton {
        anchors.left: parent.left
        anchors.leftMargin: scaffold.bodyLeft + 24
        y: scaffold.topBarTop
        z: 1
    }

    KinuScaffold {
        id: scaffold

        anchors.fill: parent
        backgroundColor: Theme.colors.sessionLight
        sheetTop: 200
        bodyTopPadding: 72

        Text {
            id: title

            objectName: "sessionBuilderTitle"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            width: parent.width
            // Clear of the back button beside it; on a narrow screen the
            // title shrinks to one line between the two.
            leftPadding: 64
            rightPadding: 64
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Session Builder")
            textFormat: Text.PlainText
            font: Theme.text.headlineLarge
            color: Theme.colors.session
            style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
            styleColor: Theme.colors.shadow
        }

        ExpandedTileList {
            id: list

            objectName: "list-questions-" + (root.builder?.listGeneration ?? 0)
            y: title.height + 24
            width: parent.width
            height: parent.height - y
            clip: true
            bottomMargin: buildButton.height + 32
            itemCount: root.builder?.questions.count ?? 0
            itemBuilder: questionTile
        }
    }

    // A new list generation shows the list from its top with every tile closed.
    Connections {
        target: root.builder

        function onListGenerationChanged() {
            for (let i = 0; i < list.itemCount; ++i)
                list.listState.controllerAt(i).collapse();
            list.positionViewAtBeginning();
        }
    }

    // Made by the list's own loaders, so it reaches the builder through
    // this file's context.
    Component {
        id: questionTile

        SessionBuilderQuestionTile {
            question: (root.builder?.questions ?? root.noQuestions).at(index) // qmllint disable unqualified
            onChoiceTapped: (questionId, answerId) => root.builder?.toggleAnswer(questionId, answerId) // qmllint disable unqualified
        }
    }

    FilledButton {
        id: buildButton

        objectName: "buildSession"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: qsTr("BUILD SESSION")
        color: Theme.colors.session
        textColor: Theme.colors.onAccent
        enabled: root.builder?.valid ?? false
        onClicked: root.builder?.buildSession()
    }
}

import QtQuick
import Kinu.Components

// The frame the relief welcome and closing pages share, on "assessments_light"
// inside the safe area: the close button at the top right; 64 below it the
// 180 by 180 card with the empty picture; 176 below that (less on a short
// screen) `title` (large headline, navy) and, 16 below, `message`; the
// buttons declared inside at the bottom, at least 24 below the message. What
// does not fit below the close button scrolls.
Item {
    id: root

    property string title
    property string message
    default property alias buttons: buttonColumn.data

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.assessmentsLight
    }

    Item {
        id: safeArea

        // 24 from the sides of a phone; on a tablet a readable width, centred.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 48
        anchors.bottomMargin: 32
        width: Math.min(parent.width - 48, 552)

        CustomCloseButton {
            id: close

            objectName: "reliefClose"
            anchors.top: parent.top
            anchors.right: parent.right
        }

        // Below the close button the page scrolls when it is taller than the
        // screen; the gap above the title gives way first.
        FitOrScroll {
            id: scroller

            readonly property real fixedHeight: 64 + card.height + titleText.height + 16
                                                + messageText.height + 24 + buttonColumn.height
            readonly property real titleGap: Math.max(24, Math.min(176, height - fixedHeight))

            objectName: "reliefScroll"
            anchors.top: close.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            neededHeight: fixedHeight + 24

            RoundedContainer {
                id: card

                objectName: "reliefCard"
                anchors.top: parent.top
                anchors.topMargin: 64
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                dropShadow: !Theme.colors.hideDropShadow

                Image {
                    anchors.fill: parent
                    anchors.margins: 16
                    source: "qrc:/assets/empty_image.svg"
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Picture")
                }
            }

            // A word longer than the line (large text) is drawn smaller.
            WordFitText {
                id: titleText

                objectName: "reliefTitle"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                anchors.top: card.bottom
                anchors.topMargin: scroller.titleGap
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.title
                textStyle: Theme.text.headlineLarge
                color: Theme.colors.kinuNavy
            }

            Text {
                id: messageText

                objectName: "reliefMessage"
                anchors.top: titleText.bottom
                anchors.topMargin: 16
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.message
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font: Theme.text.bodyMedium
                color: Theme.text.bodyColor
            }

            Column {
                id: buttonColumn

                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                spacing: 8
            }
        }
    }
}

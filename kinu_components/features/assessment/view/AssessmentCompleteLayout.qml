import QtQuick
import Kinu.Components

// What the completion dialogs show, from the top: a white card 335 wide (16
// inside a narrower screen's edges) with `title` (medium label style) over
// "Complete"; 100 of space (down to 24 on a short screen); a row with a
// white tab at each edge and, between them, the rounded `media` frame (285 by
// 273) holding the items declared inside, with the done mark at its upper
// right corner; free space; the items of `nextButton` when there are some, 8,
// and "See All Assessments", at least 24 below the row. What does not fit
// the screen scrolls.
DialogContent {
    id: root

    property string title
    // The answers wait on the device: "Saved" with a line saying they go
    // out once the network is back, in place of "Complete".
    property bool saved: false
    default property alias media: frameContent.data
    property alias nextButton: nextSlot.data
    readonly property color surface: Qt.tint(Theme.colors.surface, Theme.colors.assessmentsLight)

    signal seeAll

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: root.surface
    }

    // The page scrolls when it is taller than the screen; the space between
    // the card and the frame gives way first.
    FitOrScroll {
        id: scroller

        readonly property real fixedHeight: 48 + card.height + row.height + 24 + buttons.height + 24
        readonly property real frameGap: Math.max(24, Math.min(100, height - fixedHeight))

        objectName: "completeScroll"
        anchors.fill: parent
        neededHeight: fixedHeight + 24

        RoundedContainer {
            id: card

            objectName: "completeCard"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: Math.min(335, parent.width - 32)
            height: cardText.implicitHeight + 48
            dropShadow: false

            Column {
                id: cardText

                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 4

                Text {
                    objectName: "completeTitle"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.title
                    textFormat: Text.PlainText
                    font: Theme.text.labelMedium
                    color: Theme.colors.kinuBlack
                }

                Text {
                    objectName: "completeStatus"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.saved ? qsTr("Saved") : qsTr("Complete")
                    font: Theme.text.headlineMedium
                    color: Theme.colors.assessments
                }

                Text {
                    objectName: "completeSavedNote"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    visible: root.saved
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Saved. It will be sent when you are back online.")
                    font: Theme.text.bodyMedium
                    color: Theme.colors.kinuBlack
                }
            }
        }

        Item {
            id: row

            y: card.y + card.height + scroller.frameGap
            width: parent.width
            height: 273

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: -Theme.smallRadius
                width: 25 + Theme.smallRadius
                height: 265
                radius: Theme.smallRadius
                color: Theme.colors.surface
            }

            Item {
                id: frame

                objectName: "completeFrame"
                anchors.centerIn: parent
                width: 285
                height: 273

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.mediumRadius
                    color: Theme.colors.surface
                }

                IconStatus {
                    // On the frame's corner, above the video, and read before it.
                    z: 1
                    objectName: "completeDone"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 - width / 2
                    y: -height / 2 + 8
                    size: 35
                }

                Item {
                    id: frameContent

                    anchors.fill: parent
                }

                CornerMask {
                    anchors.fill: parent
                    radius: Theme.mediumRadius
                    color: root.surface
                }

            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: -Theme.smallRadius
                width: 25 + Theme.smallRadius
                height: 265
                radius: Theme.smallRadius
                color: Theme.colors.surface
            }
        }

        Column {
            id: buttons

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 48

            Item {
                id: nextSlot

                width: parent.width
                height: childrenRect.height
            }

            Item {
                width: 1
                height: 8
            }

            TextButton {
                objectName: "seeAllAssessments"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("See All Assessments")
                onClicked: root.seeAll()
            }
        }
    }
}

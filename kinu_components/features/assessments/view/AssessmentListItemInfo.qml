import QtQuick
import Kinu.Components

// One entry of the assessments list: a card (light shadow unless the theme
// hides shadows) that takes a tap anywhere, with the thumbnail (82 square,
// fitted on white), the name on one line and the description on at most two,
// and the done mark (25) when completed, or as much empty space.
RoundedContainer {
    id: root

    property string name
    property string description
    property string thumbnail
    property bool completed: false

    objectName: "assessmentEntry:" + name
    implicitWidth: 342
    implicitHeight: 106
    borderRadius: Theme.smallRadius
    tappable: true
    accessibleName: name
    accessibleDescription: description

    Row {
        x: 12
        width: root.width - 24
        height: root.height
        spacing: 16

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 82
            height: 82
            radius: Theme.smallRadius
            color: Theme.colors.surface

            CachedImage {
                anchors.fill: parent
                url: root.thumbnail
                fit: Image.PreserveAspectFit
                description: root.name
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 82 - 25 - 2 * parent.spacing
            spacing: 4

            Text {
                width: parent.width
                text: root.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.text.titleMedium
                color: Theme.colors.kinuBlack
            }

            Text {
                width: parent.width
                text: root.description
                textFormat: Text.PlainText
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                font: Theme.text.bodyMedium
                color: Theme.text.bodyColor
            }
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 25
            height: 25

            // Made only for a completed entry, so that the others make less.
            Loader {
                active: root.completed

                sourceComponent: IconStatus {
                    objectName: "assessmentDone"
                    size: 25
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The loaded list: the title and subtitle, then one section per body segment
// (its label in capitals over a row of exercise tiles), or the empty block.
// `sections` come numbered from the page's companion; a tap reports the
// tile's prescription index and exercise id.
StackScaffold {
    id: root

    property PrescriptionSectionRows sections

    signal open(int prescriptionIndex, string prescribedExerciseId)

    backgroundColor: Theme.colors.prescriptionsLight

    Flickable {
        objectName: "prescriptionsList"
        anchors.fill: parent
        contentHeight: Math.max(column.implicitHeight, height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column

            width: parent.width

            Text {
                objectName: "prescriptionsTitle"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                anchors.horizontalCenter: parent.horizontalCenter
                // Clear of the back button; large text shrinks the one line to fit.
                width: Math.min(implicitWidth, parent.width - 128)
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                text: qsTr("Prescriptions")
                font: Theme.text.headlineLarge
                color: Theme.colors.prescriptions
                style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                styleColor: Theme.colors.shadow
            }

            Text {
                x: 24
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Assessment-driven exercises curated for you. Try each one for a minute, or more!")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font: Theme.text.bodyMedium
                color: Theme.text.bodyColor
            }

            Item {
                width: 1
                height: 24
            }

            PrescriptionsEmptyList {
                width: parent.width
                visible: sectionRows.count === 0
            }

            Repeater {
                id: sectionRows

                model: root.sections

                delegate: Column {
                    id: section

                    required property string label
                    required property PrescriptionTileRows tiles

                    width: column.width
                    spacing: 12

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        text: section.label
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        textFormat: Text.PlainText
                        font.family: Theme.text.labelSmall.family
                        font.pixelSize: Theme.text.labelSmall.pixelSize
                        font.weight: Theme.text.labelSmall.weight
                        font.capitalization: Font.AllUppercase
                        color: Theme.text.bodyColor
                    }

                    ListView {
                        width: parent.width
                        height: contentItem.childrenRect.height
                        orientation: ListView.Horizontal
                        spacing: 8
                        leftMargin: 16
                        rightMargin: 16
                        model: section.tiles

                        delegate: PrescribedExeciseItem {
                            id: tile

                            required prescriptionIndex
                            required name
                            required property string image
                            required property string exerciseId

                            objectName: "prescriptionTile:" + prescriptionIndex
                            imageUrl: image
                            onTap: {
                                root.open(tile.prescriptionIndex, tile.exerciseId);
                            }
                        }
                    }

                    Item {
                        width: 1
                        height: 24
                    }
                }
            }
        }
    }
}

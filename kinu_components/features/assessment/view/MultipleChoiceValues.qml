pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The multiple-choice answer input: the assessment's video (shared, muted,
// looping; 250 by 235) and 36 of space when there is one, then a grid of one
// button per available value, two columns with a video and one without,
// cells 80 high, 16 between rows and 8 between columns. The chosen button has
// a 2 wide border in the "assessments" colour. `preselected` starts chosen.
Column {
    id: root

    property string video
    property AssessmentValueRows values: null
    property string preselected
    // The value chosen now (one at a time).
    property string selected: preselected

    signal answered(string value)

    width: parent ? parent.width : 358

    Repeater {
        model: root.video !== "" ? 1 : 0

        delegate: Item {
            x: (root.width - width) / 2
            width: 250
            height: 235 + 36

            CachedVideoPlayerWidget {
                objectName: "multipleChoiceVideo"
                width: 250
                height: 235
                url: root.video
            }
        }
    }

    Grid {
        id: grid

        objectName: "multipleChoiceGrid"
        width: root.width
        columns: root.video !== "" ? 2 : 1
        rowSpacing: 16
        columnSpacing: 8

        Repeater {
            model: root.values

            delegate: AbstractButton {
                id: choice

                required property string value
                required property string description
                readonly property bool chosen: root.selected !== "" && root.selected === value

                objectName: "choice:" + value
                width: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                height: 80
                text: description
                checkable: false
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.checked: chosen
                Accessible.onPressAction: clicked()

                contentItem: Text {
                    text: choice.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    font: Theme.text.bodyLarge
                    color: Theme.colors.kinuBlack
                }

                background: Item {
                    ElevationShadow {
                        anchors.fill: parent
                        radius: 4
                        elevation: Theme.colors.hideDropShadow ? 0 : 1
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        color: Theme.colors.kinuBeige
                        border.width: 2
                        border.color: choice.chosen ? Theme.colors.assessments : Theme.colors.kinuBeige
                    }

                    InkRipple {
                        anchors.fill: parent
                        clipRadius: 4
                        anchor: choice
                        pressed: choice.pressed
                        active: choice.down || choice.visualFocus
                    }
                }

                onClicked: {
                    root.selected = choice.value
                    root.answered(choice.value)
                }
            }
        }
    }
}

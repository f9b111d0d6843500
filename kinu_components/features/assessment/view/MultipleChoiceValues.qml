pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kinu.Components

// The multiple-choice answer input: the assessment's video (shared, muted,
// looping; 250 by 235) and 36 of space when there is one, then a grid of one
// button per available value, two columns with a video and one without,
// cells 80 high (all higher where large text wraps a choice to more lines
// than that holds), 16 between rows and 8 between columns. The chosen button
// has a 2 wide border in the "assessments" colour. `preselected` starts
// chosen.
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

        // Every cell is as high as the tallest choice needs, at least 80.
        property real cellHeight: 80

        function fitCells() {
            let tallest = 80;
            for (let i = 0; i < choices.count; ++i) {
                const cell = choices.itemAt(i) as T.RadioButton;
                if (cell)
                    tallest = Math.max(tallest, cell.implicitHeight);
            }
            cellHeight = tallest;
        }

        Repeater {
            id: choices

            model: root.values
            onItemAdded: grid.fitCells()
            onItemRemoved: grid.fitCells()

            // One choice of several: a radio button (Qt gives a control the
            // role of its type), checked when chosen.
            delegate: T.RadioButton {
                id: choice

                required property string value
                required property string description
                readonly property bool chosen: root.selected !== "" && root.selected === value

                objectName: "choice:" + value
                width: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                // The choice's text wrapped at this width, 12 above and below.
                implicitHeight: measure.implicitHeight + 24
                height: grid.cellHeight
                onImplicitHeightChanged: grid.fitCells()
                text: description
                checked: chosen
                focusPolicy: Qt.TabFocus
                FocusRing {}
                Accessible.name: text
                Accessible.checkable: true
                Accessible.onPressAction: if (enabled) clicked()

                // The text's whole height, measured apart from the one drawn.
                Text {
                    id: measure

                    visible: false
                    width: choice.width
                    text: choice.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.text.bodyLarge
                }

                contentItem: Text {
                    text: choice.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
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
                        active: choice.down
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

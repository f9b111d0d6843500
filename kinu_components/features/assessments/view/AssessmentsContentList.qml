pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The assessments list: on "assessments_light" with the sheet from 220, the
// back button at the top, then the title, the completed count and, per
// category, its heading (none for the catch-all) and its entries. It always
// takes a scroll gesture, even when everything fits.
Item {
    id: root

    // The rows of AssessmentsPageModel.
    property AssessmentListRows rows: null

    signal entryTapped(int row)

    implicitWidth: 390
    implicitHeight: 844

    // Before the list, so that a screen reader reads it first, as drawn;
    // drawn above the list.
    CustomBackButton {
        objectName: "assessmentsBack"
        anchors.left: parent.left
        anchors.leftMargin: scaffold.bodyLeft + 24
        y: scaffold.topBarTop
        z: 1
    }

    KinuScaffold {
        id: scaffold

        anchors.fill: parent
        backgroundColor: Theme.colors.assessmentsLight
        sheetTop: 220
        bodyTopPadding: 72

        ListView {
            id: list

            objectName: "assessmentsList"
            anchors.fill: parent
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragAndOvershootBounds
            reuseItems: true
            model: root.rows
            // The title and the count scroll with the entries, above the
            // first one (Qt 6.4 cannot make a bound header component).
            topMargin: listHeader.height
            bottomMargin: 24

            // The header grows or shrinks with the text scale; a list shown
            // at its top stays there, header in view.
            property real laidOutTopMargin: topMargin
            onTopMarginChanged: {
                if (contentY <= originY - laidOutTopMargin + 0.5)
                    contentY = originY - topMargin;
                laidOutTopMargin = topMargin;
            }

            Item {
                id: listHeader

                parent: list.contentItem
                y: list.originY - height
                width: list.width
                // Known at once (no layout pass), so that the list starts
                // with the header in view.
                height: title.implicitHeight + 8 + counter.implicitHeight + 24

                Text {
                    id: title

                    objectName: "assessmentsTitle"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    // Clear of the back button; large text shrinks the one line to fit.
                    x: 64
                    width: parent.width - 128
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    text: qsTr("Assessments")
                    font: Theme.text.headlineLarge
                    color: Theme.colors.assessments
                    style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                    styleColor: Theme.colors.shadow
                }

                AssessmentCounter {
                    id: counter

                    y: title.implicitHeight + 8
                    width: parent.width
                }
            }

            delegate: Column {
                id: row

                required property int index
                required property string heading
                required property bool isEntry
                required property string name
                required property string description
                required property string thumbnail
                required property bool isCompleted

                x: 24
                width: list.width - 48
                bottomPadding: 16

                Text {
                    objectName: "assessmentsHeading"
                    width: parent.width
                    visible: row.heading !== ""
                    bottomPadding: 12
                    text: row.heading
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.text.titleLarge
                    color: Theme.colors.assessments
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                AssessmentListItemInfo {
                    width: parent.width
                    visible: row.isEntry
                    name: row.name
                    description: row.description
                    thumbnail: row.thumbnail
                    completed: row.isCompleted
                    onTap: root.entryTapped(row.index)
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The loaded health score page on a scrolling sheet: the logo and title
// (collapsed while expanded), the score card with its ring, the "Body
// Segments" row with its "SEE ALL" / "SEE LESS" button when there are more
// than four flags, and the listed flags. Expanding shrinks the card and the
// ring; every size change takes 500 ms.
StackScaffold {
    id: root

    property real score: 0
    // The score as a screen reader says it ("72 of 100").
    property string spokenScore
    // The listed flags of HealthScorePageModel.
    property BodyFlagRows flags
    property bool canExpand: false
    property bool expanded: false

    // The button was pressed: list every flag (`showAll`) or the short list.
    signal setListRequested(bool showAll)

    readonly property color navy: Theme.colors.kinuNavy

    backgroundColor: Qt.rgba(navy.r, navy.g, navy.b, 0.1)

    component Resize: NumberAnimation {
        duration: 500
    }

    Flickable {
        objectName: "healthScoreContent"
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column

            width: parent.width

            Item {
                objectName: "healthScoreHeader"
                width: parent.width
                height: root.expanded ? 0 : header.implicitHeight
                visible: height > 0
                clip: true

                Behavior on height {
                    Resize {}
                }

                Column {
                    id: header

                    width: parent.width

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 16
                        width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
                        // The navy logo picture; the dark palette draws its outline form light.
                        source: Theme.colors.dark ? KinuImages.tinted("assets/kinu_logo_white.svg", Theme.colors.kinuNavy) : "qrc:/assets/kinu_logo_small.png"
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "KINU"
                    }

                    Text {
                        objectName: "healthScoreTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Health Score")
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        font: Theme.text.headlineLarge
                        color: root.navy
                        style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                        styleColor: Theme.colors.shadow
                    }
                }
            }

            RoundedContainer {
                objectName: "healthScoreCard"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.expanded ? 200 : 275
                height: root.expanded ? 180 : 235

                Behavior on width {
                    Resize {}
                }
                Behavior on height {
                    Resize {}
                }

                HealthScoreRing {
                    id: scoreRing

                    objectName: "healthScoreRing"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: root.expanded ? 16 : 24
                    width: root.expanded ? 130 : 180
                    height: width
                    strokeWidth: root.expanded ? 24 : 36
                    maximum: 100
                    value: root.score
                    progressColor: root.navy

                    Behavior on y {
                        Resize {}
                    }
                    Behavior on width {
                        Resize {}
                    }
                    Behavior on strokeWidth {
                        Resize {}
                    }

                    TextMetrics {
                        id: scoreMetrics

                        font: scoreText.font
                        text: scoreText.text
                    }

                    Text {
                        id: scoreText

                        objectName: "healthScoreValue"
                        anchors.centerIn: parent
                        // Drawn smaller where large text would reach the
                        // ring: the digits keep inside its hole.
                        scale: Math.min(1, 0.9 * (scoreRing.width - 2 * scoreRing.strokeWidth)
                                        / Math.max(1, Math.hypot(scoreMetrics.tightBoundingRect.width,
                                                                 scoreMetrics.tightBoundingRect.height)))
                        text: root.score.toString()
                        Accessible.role: Accessible.StaticText
                        Accessible.name: root.spokenScore
                        font: root.expanded ? Theme.text.displaySmall : Theme.text.displayLarge
                        color: root.navy
                        style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                        styleColor: Theme.colors.shadow
                    }
                }

                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    text: "/100"
                    // The score's own text says it.
                    Accessible.ignored: true
                    font: Theme.text.labelMedium
                    color: root.navy
                }
            }

            Item {
                width: 1
                height: root.expanded ? 0 : 24

                Behavior on height {
                    Resize {}
                }
            }

            Item {
                width: parent.width
                height: Math.max(sectionTitle.implicitHeight, seeAll.visible ? seeAll.implicitHeight : 0) + 48

                Text {
                    id: sectionTitle

                    // Large text wraps before the see-all button.
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.right: seeAll.visible ? seeAll.left : parent.right
                    anchors.rightMargin: seeAll.visible ? 8 : 24
                    wrapMode: Text.Wrap
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Body Segments")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    font: Theme.text.headlineSmall
                    color: root.navy
                }

                TextButton {
                    id: seeAll

                    objectName: "healthScoreSeeAll"
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 95
                    implicitHeight: 36
                    leftPadding: 4
                    rightPadding: 4
                    visible: root.canExpand
                    color: root.navy
                    text: root.expanded ? qsTr("SEE LESS") : qsTr("SEE ALL")
                    onClicked: {
                        root.expanded = !root.expanded;
                        root.setListRequested(root.expanded);
                    }

                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 2

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: seeAll.text
                                font: Theme.text.labelMedium
                                color: root.navy
                            }

                            TintedIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                asset: root.expanded ? "assets/icon_arrow_up.svg" : "assets/icon_arrow_down.svg"
                                color: Theme.colors.iconsColor
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "healthScoreFlags"
                x: 24
                width: parent.width - 48
                spacing: 8
                bottomPadding: 8

                Repeater {
                    model: root.flags

                    delegate: BodyFlagRow {
                        required label
                        required statusColor
                        required spokenText
                        required property int index

                        objectName: "bodyFlag:" + index
                        width: parent ? parent.width : 0
                        color: index % 2 === 0 ? Theme.colors.kinuBeige : Theme.colors.surface
                    }
                }
            }
        }
    }
}

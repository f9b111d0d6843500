pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The session overview (route "wrenly-session-overview"): the fetched
// workout's area, name, four cards (length, exercise count, focus,
// equipment), description and blocks with their exercises, and "Get
// Started". Each exercise's info button opens its preview.
KinuPage {
    id: page

    background: null

    SessionOverviewModel {
        id: overview
    }

    Component {
        id: preview

        ExercisePreviewContent {}
    }

    CustomBackButton {
        // Drawn over the sheet, and read before it.
        z: 1
        anchors.left: parent.left
        anchors.leftMargin: scaffold.bodyLeft + 24
        y: scaffold.topBarTop
    }

    KinuScaffold {
        id: scaffold

        anchors.fill: parent
        backgroundColor: Theme.colors.sessionLight
        sheetTop: 200
        bodyTopPadding: 72

        Flickable {
            objectName: "sessionOverviewList"
            anchors.fill: parent
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true

            Column {
                id: column

                width: parent.width

                Item {
                    width: 1
                    height: 16
                }

                Text {
                    objectName: "sessionOverviewArea"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: overview.areaOfBody
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font.family: Theme.text.labelMedium.family
                    font.pixelSize: Theme.text.labelMedium.pixelSize
                    font.weight: Theme.text.labelMedium.weight
                    font.capitalization: Font.AllUppercase
                    color: Theme.colors.kinuNavy
                    style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                    styleColor: Theme.colors.shadow
                }

                Item {
                    width: 1
                    height: 8
                }

                Text {
                    objectName: "sessionOverviewName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(315, parent.width - 48)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: overview.name
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font: Theme.text.headlineMedium
                    color: Theme.colors.kinuNavy
                    style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
                    styleColor: Theme.colors.shadow
                }

                Item {
                    width: 1
                    height: 24
                }

                Column {
                    id: cards

                    readonly property real cardWidth: (width - 12) / 2

                    x: 32
                    width: parent.width - 64
                    spacing: 12

                    Row {
                        spacing: 12

                        SessionOverviewCard {
                            id: durationCard

                            objectName: "sessionOverviewDuration"
                            width: cards.cardWidth
                            height: Math.max(contentHeight, exercisesCard.contentHeight)
                            icon: "assets/clock_icon.svg"
                            text: overview.durationText
                        }

                        SessionOverviewCard {
                            id: exercisesCard

                            objectName: "sessionOverviewExercises"
                            width: cards.cardWidth
                            height: durationCard.height
                            icon: "assets/stat_icon.svg"
                            text: overview.exercisesText
                        }
                    }

                    Row {
                        spacing: 12

                        SessionOverviewCard {
                            id: modalityCard

                            objectName: "sessionOverviewModality"
                            width: cards.cardWidth
                            height: Math.max(contentHeight, equipmentCard.contentHeight)
                            icon: "assets/type_icon.svg"
                            text: overview.modality
                        }

                        SessionOverviewCard {
                            id: equipmentCard

                            objectName: "sessionOverviewEquipment"
                            width: cards.cardWidth
                            height: modalityCard.height
                            icon: "assets/weight_icon.svg"
                            text: overview.equipmentText
                        }
                    }
                }

                Text {
                    objectName: "sessionOverviewDescription"
                    x: 36
                    width: parent.width - 72
                    topPadding: 48
                    bottomPadding: 48
                    wrapMode: Text.WordWrap
                    text: overview.description
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font: Theme.text.bodyMedium
                    color: Theme.text.bodyColor
                }

                Repeater {
                    model: overview.blocks

                    delegate: Column {
                        id: block

                        required property string blockName
                        required property SessionExerciseRows exercises
                        required property int index

                        objectName: "sessionOverviewBlock:" + index
                        width: column.width
                        bottomPadding: 36

                        Text {
                            x: 24
                            width: parent.width - 48
                            bottomPadding: 16
                            text: block.blockName
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font: Theme.text.titleLarge
                            color: Theme.colors.kinuNavy
                        }

                        Repeater {
                            model: block.exercises

                            delegate: Item {
                                id: row

                                required property string name
                                required property string imageUrl
                                required property string videoUrl
                                required property int index

                                width: block.width
                                height: item.height + 8

                                ListItemExercise {
                                    id: item

                                    objectName: "sessionOverviewExercise:" + block.index + ":" + row.index
                                    x: 16
                                    width: parent.width - 32
                                    name: row.name
                                    imageUrl: row.imageUrl
                                    onInfo: KinuDialog.show(page, preview, {
                                        "name": row.name,
                                        "videoUrl": row.videoUrl
                                    })
                                }
                            }
                        }
                    }
                }

                Item {
                    width: 1
                    height: 64 + startButton.height
                }
            }
        }
    }

    FilledButton {
        id: startButton

        objectName: "getStarted"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: qsTr("Get Started")
        onClicked: overview.getStarted()
    }
}

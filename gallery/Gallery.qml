import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components
import Kinu.Gallery

// Every shared component in its states. The switch at the top sends the
// module a configuration with or without drop shadows, as a host would.
Window {
    id: window

    width: 1260
    height: host.showEverything ? bar.height + sections.implicitHeight + 32 : 1000
    visible: true
    title: "Kinu components"
    color: "#ECEEF2"

    GalleryHost {
        id: host
    }

    Rectangle {
        id: bar

        width: parent.width
        height: 48
        color: Theme.colors.kinuNavy

        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Kinu components"
            font: Theme.text.titleLarge
            color: "white"
        }

        Switch {
            id: hideShadows

            objectName: "hideShadowSwitch"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "hideDropShadow"
            palette.windowText: "white"
            onToggled: host.setHideDropShadow(checked)
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: sections.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Flow {
            id: sections

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            GallerySection {
                title: "Round buttons"

                Row {
                    spacing: 16

                    RoundedButton {
                        text: "Logo"
                        child: Component {
                            Image {
                                source: "qrc:/assets/kinu_logo_small.png"
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                    }

                    RoundedSvgButton {
                        text: "Information"
                        source: "assets/icon_info.svg"
                    }

                    RoundedSvgButton {
                        text: "Information"
                        source: "assets/icon_info.svg"
                        enabled: false
                    }

                    CustomBackButton {}

                    CustomCloseButton {}

                    RoundedSvgButton {
                        text: "Next"
                        source: "assets/icon_arrow_next.svg"
                        size: 50
                        padding: 12
                        hideDropShadow: true
                    }

                    Rectangle {
                        width: 52
                        height: 35
                        color: Theme.colors.kinuNavy

                        CloseSdkButton {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                GalleryLabel {
                    text: "image child · SVG · SVG disabled · back · close · 50 without shadow · plain close"
                }
            }

            GallerySection {
                title: "Application theme buttons"

                FilledButton {
                    text: "GO BACK"
                }

                FilledButton {
                    text: "Disabled"
                    enabled: false
                }

                TextButton {
                    text: "Leave Anyway"
                }

                TextButton {
                    text: "Disabled"
                    enabled: false
                }
            }

            GallerySection {
                title: "Cards and badges"

                Row {
                    spacing: 16

                    RoundedContainer {
                        width: 110
                        height: 70

                        Text {
                            anchors.centerIn: parent
                            text: "plain"
                        }
                    }

                    RoundedContainer {
                        width: 110
                        height: 70
                        tappable: true
                        accessibleName: "Tap me"

                        Text {
                            anchors.centerIn: parent
                            text: "tappable"
                        }
                    }

                    RoundedContainer {
                        width: 110
                        height: 70
                        borderRadius: Theme.smallRadius
                        color: Theme.colors.kinuBeige
                        dropShadow: false

                        Text {
                            anchors.centerIn: parent
                            text: "beige, no shadow"
                        }
                    }
                }

                Row {
                    spacing: 16

                    IconStatus {
                        size: 25
                    }

                    IconStatus {
                        size: 35
                    }

                    GalleryLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "IconStatus 25 and 35"
                    }
                }
            }

            GallerySection {
                title: "Selection controls"

                CircleCheckboxListTile {
                    id: firstChoice

                    width: parent.width
                    title: "Video"
                    subtitle: "Play the exercise videos"
                    value: false
                    onChanged: newValue => firstChoice.value = newValue
                }

                CircleCheckboxListTile {
                    id: secondChoice

                    width: parent.width
                    title: "Voice"
                    subtitle: "Speak the exercise cues"
                    color: Theme.colors.prescriptions
                    value: true
                    onChanged: newValue => secondChoice.value = newValue
                }

                CustomSlider {
                    id: slider

                    width: parent.width
                    min: 1
                    max: 10
                    values: [4]
                    onDragging: (handle, lower) => sliderValue.text = "value " + lower
                }

                GalleryLabel {
                    id: sliderValue

                    text: "value 4"
                }

                CustomSlider {
                    width: parent.width
                    min: 1
                    max: 10
                    values: [7]
                    enabled: false
                }

                GalleryLabel {
                    text: "disabled"
                }
            }

            GallerySection {
                title: "Instructions"

                InstructionsList {
                    width: parent.width
                    color: Theme.colors.assessments
                    instructions: ["Stand with your feet hip-width apart.", "Raise both arms overhead and keep them straight.", "Squat as low as you can while keeping your heels down."]
                }
            }

            GallerySection {
                title: "Pictures"

                Grid {
                    columns: 2
                    spacing: 12

                    Column {
                        spacing: 4

                        CachedImage {
                            width: 160
                            height: 110
                        }

                        GalleryLabel {
                            text: "no address"
                        }
                    }

                    Column {
                        spacing: 4

                        CachedImage {
                            width: 160
                            height: 110
                            url: "qrc:/assets/assessments_thumbnail.png"
                            fit: Image.PreserveAspectCrop
                            description: "Overhead squat"
                        }

                        GalleryLabel {
                            text: "loaded"
                        }
                    }

                    Column {
                        spacing: 4

                        CachedImage {
                            width: 160
                            height: 110
                            url: "http://127.0.0.1:1/x.png"
                        }

                        GalleryLabel {
                            text: "failed"
                        }
                    }

                    Column {
                        spacing: 4

                        CachedImage {
                            width: 160
                            height: 110
                            url: host.stalledPictureUrl
                        }

                        GalleryLabel {
                            text: "loading"
                        }
                    }
                }
            }

            GallerySection {
                title: "Loading placeholders"

                TitlePlaceholder {
                    width: parent.width
                }

                ListTileContentPlaceholder {
                    width: parent.width
                }

                GridContentPlaceholder {
                    width: parent.width
                }

                Rectangle {
                    width: parent.width
                    height: white.implicitHeight + 16
                    color: "#C8CDD6"

                    ListTileContentPlaceholder {
                        id: white

                        y: 8
                        width: parent.width
                        shimmering: false
                    }
                }

                GalleryLabel {
                    text: "shimmering, and as plain white shapes"
                }
            }

            GallerySection {
                title: "Expandable tiles"

                ExpandedTileList {
                    width: parent.width + 32
                    x: -16
                    height: contentHeight
                    interactive: false
                    itemCount: 3
                    itemBuilder: Component {
                        ExpandedTile {
                            id: tile

                            enabled: tile.index !== 2
                            accessibleName: "Question " + (tile.index + 1)
                            title: Text {
                                text: tile.index === 2 ? "Disabled question" : "Question " + (tile.index + 1)
                                font: Theme.text.titleLarge
                                color: Theme.colors.kinuNavy
                            }
                            trailing: IconStatus {
                                size: 25
                                visible: tile.index === 0
                            }
                            content: Text {
                                wrapMode: Text.WordWrap
                                text: "The answers of question " + (tile.index + 1) + " open here; opening another question closes this one."
                                font: Theme.text.bodyMedium
                            }
                        }
                    }
                }

                ExpandedTile {
                    width: parent.width + 32
                    x: -16
                    accessibleName: "Open tile"
                    title: Text {
                        text: "An open tile"
                        font: Theme.text.titleLarge
                        color: Theme.colors.kinuNavy
                    }
                    content: Text {
                        text: "Its content, with the stronger shadow."
                        font: Theme.text.bodyMedium
                    }
                    Component.onCompleted: controller.isExpanded = true
                }
            }

            GallerySection {
                title: "Expansion panels"

                KinuExpansionPanelList {
                    id: panels

                    width: parent.width
                    expandIconColor: Theme.colors.iconsColor

                    KinuExpansionPanelRadio {
                        value: "1"
                        accessibleName: "Less than 90 degrees"
                        canTapOnHeader: true
                        backgroundColor: Theme.colors.assessmentsLight
                        elevation: 3
                        headerBuilder: Component {
                            Text {
                                leftPadding: 16
                                topPadding: 24
                                bottomPadding: 24
                                text: "Less than 90 degrees"
                                font: Theme.text.bodyLarge
                            }
                        }
                        body: Component {
                            EmptyImage {
                                height: 80
                            }
                        }
                    }

                    KinuExpansionPanelRadio {
                        value: "2"
                        accessibleName: "About 90 degrees"
                        canTapOnHeader: true
                        backgroundColor: Theme.colors.assessmentsLight
                        elevation: 3
                        headerBuilder: Component {
                            Text {
                                leftPadding: 16
                                topPadding: 24
                                bottomPadding: 24
                                text: "About 90 degrees"
                                font: Theme.text.bodyLarge
                            }
                        }
                        body: Component {
                            EmptyImage {
                                height: 80
                            }
                        }
                    }

                    KinuExpansionPanelRadio {
                        value: "3"
                        accessibleName: "More than 90 degrees"
                        canTapOnHeader: true
                        backgroundColor: Theme.colors.assessmentsLight
                        elevation: 3
                        headerBuilder: Component {
                            Text {
                                leftPadding: 16
                                topPadding: 24
                                bottomPadding: 24
                                text: "More than 90 degrees"
                                font: Theme.text.bodyLarge
                            }
                        }
                        body: Component {
                            EmptyImage {
                                height: 80
                            }
                        }
                    }

                    Component.onCompleted: listState.tapHeader(1)
                }
            }

            GallerySection {
                title: "Dialog"

                Rectangle {
                    width: parent.width
                    height: alert.implicitHeight + 64
                    radius: Theme.mediumRadius
                    color: "white"
                    border.color: "#DDE1E8"

                    AlertDialogView {
                        id: alert

                        x: 16
                        y: 32
                        width: parent.width - 32
                        message: "If you leave now, this session won't be saved."
                        buttonColor: Theme.colors.session
                    }
                }

                FilledButton {
                    text: "Open the dialog"
                    onClicked: KinuDialog.show(window.contentItem, leaveDialog, {
                        "message": "If you leave now, your responses won't be saved."
                    })
                }
            }

            GallerySection {
                title: "Page frames"

                Row {
                    spacing: 12

                    GalleryScreen {
                        previewScale: 0.28
                        label: "KinuScaffold"
                        screen: Component {
                            KinuScaffold {
                                backgroundColor: Theme.colors.prescriptionsLight
                                sheetTop: 220
                                bodyTopPadding: 80
                                topBar: Component {
                                    Item {
                                        height: 35

                                        CustomBackButton {}
                                    }
                                }
                                bottomBar: Component {
                                    PoweredByBottom {}
                                }
                                floatingActionButton: Component {
                                    RoundedSvgButton {
                                        text: "Play"
                                        source: "assets/play_icon.svg"
                                        size: 60
                                        padding: 16
                                    }
                                }

                                Column {
                                    width: parent.width

                                    AppBarSpacing {}

                                    RoundedContainer {
                                        x: 24
                                        width: parent.width - 48
                                        height: 200
                                    }
                                }
                            }
                        }
                    }

                    GalleryScreen {
                        previewScale: 0.28
                        label: "StackScaffold"
                        screen: Component {
                            StackScaffold {
                                backgroundColor: Theme.colors.assessmentsLight

                                Column {
                                    x: 24
                                    width: parent.width - 48
                                    spacing: 12

                                    AppBarSpacing {}

                                    TitlePlaceholder {}
                                }
                            }
                        }
                    }

                    GalleryScreen {
                        previewScale: 0.28
                        label: "ErrorScreen"
                        screen: Component {
                            ErrorScreen {}
                        }
                    }
                }

                PoweredByBottom {
                    width: parent.width
                    backgroundColor: Theme.colors.kinuBeige
                }

                GalleryLabel {
                    text: "PoweredByBottom on kinuBeige"
                }
            }
        }
    }

    Component {
        id: leaveDialog

        AlertDialogView {
            onStay: KinuDialog.close(false)
            onLeave: KinuDialog.close(true)
        }
    }
}

import QtQuick
import Kinu.Components

// The directory: the logo app bar, the assessments and prescriptions picture
// tiles, and "Powered by" at the bottom.
KinuPage {
    id: page

    background: Rectangle {
        color: Theme.app.pageBackground
    }

    // The app bar, in the host's app-bar mode: its gradient with the white
    // logo, or, transparent, the page beneath it with the logo in the
    // primary colour.
    // Declared first, so that a screen reader reads it first, as drawn.
    Item {
        id: appBar

        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56

        ElevationShadow {
            anchors.fill: parent
            elevation: Theme.app.appBarTransparent ? 0 : 3
        }

        Rectangle {
            anchors.fill: parent
            visible: !Theme.app.appBarTransparent
            gradient: Gradient {
                GradientStop {
                    position: 0.0
                    color: Theme.colors.appBarStart
                }
                GradientStop {
                    position: 1.0
                    color: Theme.colors.assessments
                }
            }
        }

        Image {
            anchors.centerIn: parent
            height: 16
            width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
            source: Theme.app.appBarTransparent
                    ? KinuImages.tinted("assets/kinu_logo_white.svg", Theme.app.appBarForeground)
                    : "image://picture/assets/kinu_logo_white.svg"
            sourceSize.height: 32
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: "KINU"
        }
    }

    Flickable {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: parent.width

            Item {
                width: 1
                height: 32
            }

            // The two tiles under each other on a phone, side by side where
            // both fit with 24 to spare each side (a tablet).
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: column.width >= 2 * assessments.width + columnSpacing + 48 ? 2 : 1
                columnSpacing: 40
                rowSpacing: 40

                Column {
                    id: assessments

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Test your moves")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font: Theme.text.bodyLarge
                        color: Theme.text.bodyColor
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Assessments")
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        font: Theme.text.headlineLarge
                        color: Theme.colors.assessments
                    }

                    Item {
                        width: 1
                        height: 8
                    }

                    PictureTile {
                        objectName: "directoryAssessments"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Assessments")
                        source: "image://picture/assets/assessments_thumbnail.png"
                        highlightColor: Theme.colors.assessments
                        onClicked: Navigator.push(Routes.assessments())
                    }
                }

                Column {
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Improve your moves")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font: Theme.text.bodyLarge
                        color: Theme.text.bodyColor
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Prescriptions")
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        font: Theme.text.headlineLarge
                        color: Theme.colors.prescriptions
                    }

                    Item {
                        width: 1
                        height: 8
                    }

                    PictureTile {
                        objectName: "directoryPrescriptions"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Prescriptions")
                        source: "image://picture/assets/prescriptions_thumbnail.png"
                        highlightColor: Theme.colors.prescriptions
                        onClicked: Navigator.push(Routes.prescriptions())
                    }
                }
            }

            Item {
                width: 1
                height: 16
            }
        }
    }

    // The footer is declared after the tiles, so a screen reader reaches it
    // last, as it is drawn.
    PoweredByBottom {
        id: footer

        anchors.bottom: parent.bottom
        backgroundColor: Theme.app.pageBackground
    }
}

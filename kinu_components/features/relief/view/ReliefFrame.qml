import QtQuick
import Kinu.Components

// The frame the relief welcome and closing pages share, on "assessments_light"
// inside the safe area: the close button at the top right; 64 below it the
// 180 by 180 card with the empty picture; 176 below that `title` (large
// headline, navy) and, 16 below, `message`; the buttons declared inside at
// the bottom.
Item {
    id: root

    property string title
    property string message
    default property alias buttons: buttonColumn.data

    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.assessmentsLight
    }

    Item {
        id: safeArea

        anchors.fill: parent
        anchors.topMargin: 48
        anchors.bottomMargin: 32
        anchors.leftMargin: 24
        anchors.rightMargin: 24

        CustomCloseButton {
            id: close

            objectName: "reliefClose"
            anchors.top: parent.top
            anchors.right: parent.right
        }

        RoundedContainer {
            id: card

            objectName: "reliefCard"
            anchors.top: close.bottom
            anchors.topMargin: 64
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180
            dropShadow: !Theme.colors.hideDropShadow

            Image {
                anchors.fill: parent
                anchors.margins: 16
                source: "qrc:/assets/empty_image.svg"
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Picture")
            }
        }

        Text {
            id: titleText

            objectName: "reliefTitle"
            anchors.top: card.bottom
            anchors.topMargin: 176
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.title
            font: Theme.text.headlineLarge
            color: Theme.colors.kinuNavy
        }

        Text {
            objectName: "reliefMessage"
            anchors.top: titleText.bottom
            anchors.topMargin: 16
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.message
            font: Theme.text.bodyMedium
            color: Theme.text.bodyColor
        }

        Column {
            id: buttonColumn

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            spacing: 8
        }
    }
}

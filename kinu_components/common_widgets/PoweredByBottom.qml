import QtQuick
import Kinu.Components

// The footer: "Powered by" and the small logo, centred, 60 high with 16 of
// space below them.
Rectangle {
    id: root

    property color backgroundColor: Theme.colors.surface

    objectName: "poweredBy"
    implicitWidth: parent ? parent.width : 390
    implicitHeight: 60
    color: backgroundColor

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -8
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Powered by")
            font: Theme.text.bodyMedium
            color: Theme.text.bodyColor
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
            // The logo's picture is navy; the dark palette draws its outline form in the titles' colour.
            source: Theme.colors.dark ? KinuImages.tinted("assets/kinu_logo_white.svg", Theme.colors.kinuNavy) : "image://picture/assets/kinu_logo_small.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "KINU"
        }
    }
}

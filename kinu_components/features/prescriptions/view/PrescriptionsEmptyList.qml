import QtQuick
import Kinu.Components

// What the list shows without any exercise: 150 below the title block, two
// centred texts in navy.
Column {
    objectName: "prescriptionsEmpty"
    width: parent ? parent.width : 390
    topPadding: 126
    leftPadding: 48
    rightPadding: 48
    spacing: 16

    Text {
        width: parent.width - 96
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("You won't have any prescriptions… yet!")
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font: Theme.text.titleLarge
        color: Theme.colors.kinuNavy
    }

    Text {
        width: parent.width - 96
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Complete your assessments to get exercises prescribed for you.")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Theme.text.bodyMedium
        color: Theme.colors.kinuNavy
    }
}

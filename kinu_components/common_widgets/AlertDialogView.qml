import QtQuick
import Kinu.Components

// The leave confirmation shown inside KinuDialog: the title, `message`, a
// filled "Stay and Finish" (`stay`) and a text button "Leave Anyway" (`leave`).
Column {
    id: root

    property string message
    property color buttonColor: Theme.app.primary
    property color buttonTextColor: Theme.app.onPrimary
    property color titleColor: Theme.colors.kinuNavy

    signal stay
    signal leave

    width: parent ? parent.width : 280
    // The dialog frame takes this name; the column is no node of its own.
    Accessible.name: qsTr("Leave without finishing?")
    Accessible.ignored: true

    Text {
        width: parent.width
        leftPadding: 40
        rightPadding: 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Leave without finishing?")
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font: Theme.text.headlineMedium
        color: root.titleColor
    }

    Text {
        width: parent.width
        leftPadding: 40
        rightPadding: 40
        topPadding: 16
        bottomPadding: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.message
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Theme.text.bodyLarge
        color: Theme.text.bodyColor
    }

    Item {
        width: 1
        height: 16
    }

    FilledButton {
        objectName: "leaveDialogStay"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Stay and Finish")
        color: root.buttonColor
        textColor: root.buttonTextColor
        onClicked: root.stay()
    }

    TextButton {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Leave Anyway")
        color: root.buttonColor
        onClicked: root.leave()
    }
}

import QtQuick
import Kinu.Components

// A small plain-text line at the top of a list page while it shows what was
// stored because its fresh requests failed ("Offline. Showing what you saw on
// <date, time>."), with a control to try again. It takes no room otherwise.
// `active`: whether the page draws its content (not its placeholder or error).
Rectangle {
    id: root

    property bool active: true
    readonly property bool shown: active && noticeModel.offline

    objectName: "offlineNotice"
    width: parent ? parent.width : 0
    height: shown ? row.implicitHeight + 16 : 0
    visible: shown
    color: Theme.colors.kinuNavy

    OfflineNoticeModel {
        id: noticeModel
    }

    Row {
        id: row

        x: 16
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Text {
            objectName: "offlineNoticeText"
            width: row.width - tryAgain.width - row.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: noticeModel.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Theme.text.bodySmall.family
            font.pixelSize: Theme.text.bodySmall.pixelSize
            color: Theme.colors.onAccent
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        TextButton {
            id: tryAgain

            objectName: "offlineTryAgain"
            anchors.verticalCenter: parent.verticalCenter
            // 120 by 40, wider where large text needs it.
            implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: 40
            text: qsTr("TRY AGAIN")
            color: Theme.colors.onAccent
            Accessible.name: qsTr("Try again")
            onClicked: noticeModel.tryAgain()
        }
    }
}

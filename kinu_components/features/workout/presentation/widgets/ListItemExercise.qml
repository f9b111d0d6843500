import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// One exercise row: a white card with small corners and a drop shadow
// holding, 8 in, the exercise's picture (55 square, in a 64 card), its name
// taking the free width, and the info button that reports `info`.
RoundedContainer {
    id: root

    property string name
    property string imageUrl

    signal info

    implicitWidth: 358
    implicitHeight: 80
    borderRadius: Theme.smallRadius
    shadowOffsetX: 0
    shadowOffsetY: 3
    shadowBlur: 6

    RoundedContainer {
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: (root.height - height) / 2
        width: 64
        height: 64
        borderRadius: Theme.smallRadius
        dropShadow: false

        CachedImage {
            anchors.centerIn: parent
            width: 55
            height: 55
            url: root.imageUrl
            fit: Image.PreserveAspectCrop
            radius: Theme.smallRadius
            description: root.name
        }
    }

    Text {
        objectName: "listItemExerciseName"
        anchors.left: parent.left
        anchors.leftMargin: 8 + 64 + 8
        width: root.width - anchors.leftMargin - infoButton.width - 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: Theme.text.titleSmall
        color: Theme.colors.kinuNavy
    }

    AbstractButton {
        id: infoButton

        objectName: "listItemExerciseInfo"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        text: qsTr("Information about %1").arg(root.name)
        focusPolicy: Qt.TabFocus
        FocusRing {}
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
        contentItem: Item {
            TintedIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                asset: "assets/icon_info.svg"
                color: Theme.colors.iconsColor
            }
        }
        background: InkRipple {
            clipRadius: width / 2
            anchor: infoButton
            pressed: infoButton.pressed
            active: infoButton.down
            color: Theme.colors.divider
        }
        onClicked: root.info()
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// A row with `title` (headline-small in `color`) above `subtitle`
// (body-small) and, at the right, a round checkbox on a white circle with a
// drop shadow; the checkbox is filled gold when `value`. A tap on it reports
// `changed(newValue)`; the owner sets `value`.
Item {
    id: root

    property string title
    property string subtitle
    property color color: Theme.colors.kinuNavy
    property bool value: false

    signal changed(bool newValue)

    implicitWidth: parent ? parent.width : 300
    implicitHeight: Math.max(texts.implicitHeight, box.height)

    Column {
        id: texts

        anchors.left: parent.left
        anchors.right: box.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.title
            textFormat: Text.PlainText
            font: Theme.text.headlineSmall
            color: root.color
        }

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            visible: text !== ""
            text: root.subtitle
            textFormat: Text.PlainText
            font: Theme.text.bodySmall
            color: Theme.text.bodyColor
        }
    }

    AbstractButton {
        id: box

        objectName: "circleCheckbox"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        padding: 0
        text: root.title
        focusPolicy: Qt.TabFocus
        FocusRing {}
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.value
        Accessible.name: text
        Accessible.description: root.subtitle
        Accessible.onPressAction: if (enabled) clicked()
        Accessible.onToggleAction: if (enabled) clicked()

        contentItem: Item {
            // The white circle 25 across and its shadow.
            KinuShadow {
                anchors.centerIn: parent
                width: 25
                height: 25
                radius: width / 2
                color: Theme.colors.softShadow
                offsetX: 0
                offsetY: 3
                blur: 6
            }

            Rectangle {
                anchors.centerIn: parent
                width: 25
                height: 25
                radius: width / 2
                color: Theme.colors.surface
            }

            // The checkbox, 1.4 times its usual 18.
            Rectangle {
                objectName: "checkboxMark"
                anchors.centerIn: parent
                width: 18 * 1.4
                height: width
                radius: width / 2
                color: root.value ? Theme.colors.highlight : "transparent"
                border.width: 2
                border.color: root.color

                GlyphIcon {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    visible: root.value
                    glyph: "check"
                    color: Theme.colors.onAccent
                }
            }

            InkRipple {
                anchors.fill: parent
                clipRadius: width / 2
                anchor: box
                pressed: box.pressed
                active: box.down
            }
        }

        onClicked: root.changed(!root.value)
    }
}

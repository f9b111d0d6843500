pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The texts of `instructions` top to bottom as a timeline: a white dot with a
// drop shadow holding a hollow dot outlined in `color` at the left of each,
// consecutive dots joined by a thin line, each text in body-medium.
Column {
    id: root

    property list<string> instructions
    property color color: Theme.colors.kinuNavy

    width: parent ? parent.width : 300

    Repeater {
        model: root.instructions

        delegate: Item {
            id: row

            required property string modelData
            required property int index

            width: root.width
            height: text.implicitHeight

            Rectangle {
                anchors.horizontalCenter: dot.horizontalCenter
                width: 1
                height: dot.y - 8
                visible: row.index > 0
                color: Theme.colors.kinuBlack
                opacity: 0.5
            }

            Rectangle {
                anchors.horizontalCenter: dot.horizontalCenter
                y: dot.y + dot.height + 8
                width: 1
                height: row.height - y
                visible: row.index < root.instructions.length - 1
                color: Theme.colors.kinuBlack
                opacity: 0.5
            }

            KinuShadow {
                anchors.fill: dot
                radius: width / 2
                color: Theme.colors.shadow
                offsetX: 0
                offsetY: 2
                blur: 4
            }

            Rectangle {
                id: dot

                anchors.left: parent.left
                y: (row.height - height) / 2
                width: 16
                height: 16
                radius: 8
                color: Theme.colors.surface
                border.width: 1
                border.color: root.color
            }

            Text {
                id: text

                anchors.left: dot.right
                anchors.leftMargin: 16
                width: row.width - dot.width - 16
                topPadding: 16
                bottomPadding: 16
                wrapMode: Text.WordWrap
                text: row.modelData
                Accessible.role: Accessible.StaticText
                Accessible.name: row.modelData
                textFormat: Text.PlainText
                font: Theme.text.bodyMedium
                color: Theme.text.bodyColor
            }
        }
    }
}

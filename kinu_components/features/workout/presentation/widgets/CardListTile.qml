import QtQuick
import Kinu.Components

// A summary row of the session's end: a white card with the medium corners
// and a drop shadow, 24 inside, holding the tinted `icon` (one share of the
// width), `title` (three shares) and `value` (two shares), and the done badge
// (one share). `completed` is set by every use and changes nothing.
Item {
    id: root

    property string icon
    property string title
    property string value
    property bool completed: true

    implicitWidth: 358
    implicitHeight: card.height + 8

    RoundedContainer {
        id: card

        width: root.width
        height: row.height + 48
        borderRadius: Theme.mediumRadius
        shadowOffsetX: 2
        shadowOffsetY: 3
        shadowBlur: 6

        Row {
            id: row

            readonly property real share: width / 7

            x: 24
            y: 24
            width: root.width - 48
            height: Math.max(titleText.implicitHeight, valueText.implicitHeight, 25)

            Item {
                width: row.share
                height: row.height

                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(24, row.share)
                    height: width
                    asset: root.icon
                    color: Theme.colors.iconsColor
                }
            }

            Text {
                id: titleText

                width: row.share * 3
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Theme.text.titleLarge
                color: Theme.colors.kinuNavy
            }

            Text {
                id: valueText

                width: row.share * 2
                anchors.verticalCenter: parent.verticalCenter
                text: root.value
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Theme.text.bodyMedium
                color: Theme.text.bodyColor
            }

            Item {
                width: row.share
                height: row.height

                IconStatus {
                    anchors.centerIn: parent
                    size: 25
                }
            }
        }
    }
}

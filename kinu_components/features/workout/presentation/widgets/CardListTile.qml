import QtQuick
import Kinu.Components

// A summary row of the session's end: a white card with the medium corners
// and a drop shadow, 24 inside, holding the tinted `icon` (one share of the
// width), `title` (three shares) and `value` (two shares), and the done badge
// (one share). Where a word of the title or the value is wider than its
// shares (large text), the value goes under the title, both five shares
// wide. `completed` is set by every use and changes nothing.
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

        Item {
            id: row

            readonly property real share: width / 7
            readonly property bool stacked: widestWord(titleMetrics, root.title) > share * 3
                                            || widestWord(valueMetrics, root.value) > share * 2

            function widestWord(metrics: FontMetrics, text: string): real {
                return Math.max(0, ...text.split(/\s+/).map(word => metrics.advanceWidth(word)));
            }

            // The x of a box `left` from the reading side's edge: from the
            // right in a right-to-left language.
            function fromStart(left: real, boxWidth: real): real {
                return LayoutMirroring.enabled ? width - left - boxWidth : left;
            }

            x: 24
            y: 24
            width: root.width - 48
            height: stacked ? titleText.implicitHeight + 4 + valueText.implicitHeight
                            : Math.max(titleText.implicitHeight, valueText.implicitHeight, 25)

            FontMetrics {
                id: titleMetrics

                font: titleText.font
            }

            FontMetrics {
                id: valueMetrics

                font: valueText.font
            }

            Item {
                x: row.fromStart(0, width)
                width: row.share
                height: row.height

                TintedIcon {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(24, row.share)
                    height: width
                    asset: root.icon
                    color: Theme.colors.iconsColor
                }
            }

            // Each text is centred in a box as high as the row, or, stacked,
            // as high as itself.
            Item {
                x: row.fromStart(row.share, width)
                width: row.share * (row.stacked ? 5 : 3)
                height: row.stacked ? titleText.implicitHeight : row.height

                Text {
                    id: titleText

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.title
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.text.titleLarge
                    color: Theme.colors.kinuNavy
                }
            }

            Item {
                x: row.fromStart(row.share * (row.stacked ? 1 : 4), width)
                y: row.stacked ? titleText.implicitHeight + 4 : 0
                width: row.share * (row.stacked ? 5 : 2)
                height: row.stacked ? valueText.implicitHeight : row.height

                Text {
                    id: valueText

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.value
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.text.bodyMedium
                    color: Theme.text.bodyColor
                }
            }

            Item {
                x: row.fromStart(row.share * 6, width)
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

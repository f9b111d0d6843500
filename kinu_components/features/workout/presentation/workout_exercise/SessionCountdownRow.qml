import QtQuick
import Kinu.Components

// The top row of the phase and coming-up screens: a round back button, the
// `label` over the count-down, and a round next button, 40 apart. The texts'
// column is 110 wide, wider when large text needs it; then the gaps give way
// (down to 12) so that the row keeps inside its parent.
Row {
    id: root

    property string label
    property string timerText

    readonly property real textsWidth: Math.max(110, labelText.implicitWidth,
                                                timer.implicitWidth)

    signal back
    signal next

    spacing: parent ? Math.max(12, Math.min(40, (parent.width - backButton.width
                                                 - nextButton.width - textsWidth) / 2)) : 40

    RoundedSvgButton {
        id: backButton

        objectName: "sessionBack"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Back")
        source: "assets/icon_arrow_back.svg"
        foregroundColor: Theme.colors.iconsColor
        hideDropShadow: Theme.colors.hideDropShadow
        onTap: root.back()
    }

    Column {
        width: root.textsWidth

        Text {
            id: labelText

            objectName: "sessionCountdownLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            font: Theme.text.bodyMedium
            color: Theme.text.bodyColor
        }

        Text {
            id: timer

            objectName: "sessionCountdown"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.timerText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            font: Theme.text.displayMedium
            color: Theme.colors.session
            style: Theme.colors.hideDropShadow ? Text.Normal : Text.Raised
            styleColor: Theme.colors.shadow
        }
    }

    RoundedSvgButton {
        id: nextButton

        objectName: "sessionNext"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Next")
        source: "assets/icon_arrow_next.svg"
        foregroundColor: Theme.colors.iconsColor
        hideDropShadow: Theme.colors.hideDropShadow
        onTap: root.next()
    }
}

import QtQuick
import Kinu.Components

// The top row of the phase and coming-up screens: a round back button, the
// `label` over the count-down, and a round next button.
Row {
    id: root

    property string label
    property string timerText

    signal back
    signal next

    spacing: 40

    RoundedSvgButton {
        objectName: "sessionBack"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Back")
        source: "assets/icon_arrow_back.svg"
        foregroundColor: Theme.colors.iconsColor
        hideDropShadow: Theme.colors.hideDropShadow
        onTap: root.back()
    }

    Column {
        width: 110

        Text {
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
        objectName: "sessionNext"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Next")
        source: "assets/icon_arrow_next.svg"
        foregroundColor: Theme.colors.iconsColor
        hideDropShadow: Theme.colors.hideDropShadow
        onTap: root.next()
    }
}

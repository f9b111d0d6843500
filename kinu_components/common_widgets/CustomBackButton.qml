import QtQuick
import Kinu.Components

// The round back button: one page back, or out of the module on the first page.
RoundedSvgButton {
    text: qsTr("Back")
    source: "assets/icon_arrow_back.svg"
    foregroundColor: Theme.colors.iconsColor
    hideDropShadow: Theme.colors.hideDropShadow
    onTap: Navigator.back()
}

import QtQuick
import Kinu.Components

// The round close button: leaves the module.
RoundedSvgButton {
    text: qsTr("Close")
    source: "assets/icon_close.svg"
    foregroundColor: Theme.colors.iconsColor
    hideDropShadow: Theme.colors.hideDropShadow
    onTap: ModuleExit.exitSDK()
}

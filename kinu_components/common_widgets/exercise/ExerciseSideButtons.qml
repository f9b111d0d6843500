import QtQuick
import Kinu.Components

// The sound and info buttons at the side of an exercise screen's header, one
// above the other: "Audio settings", and "Instructions" (the info icon) or, in
// info mode, "Timer" (the clock). It only reports the taps; the screen decides
// what they do.
Column {
    id: root

    property string soundObjectName
    property string infoObjectName
    property bool infoMode: false

    signal soundTapped
    signal infoTapped

    RoundedSvgButton {
        objectName: root.soundObjectName
        text: qsTr("Audio settings")
        source: "assets/icon_sound.svg"
        foregroundColor: Theme.colors.iconsColor
        hideDropShadow: Theme.colors.hideDropShadow
        onTap: root.soundTapped()
    }

    RoundedSvgButton {
        objectName: root.infoObjectName
        text: root.infoMode ? qsTr("Timer") : qsTr("Instructions")
        source: root.infoMode ? "assets/clock_icon.svg" : "assets/icon_info.svg"
        foregroundColor: Theme.colors.iconsColor
        hideDropShadow: Theme.colors.hideDropShadow
        onTap: root.infoTapped()
    }
}

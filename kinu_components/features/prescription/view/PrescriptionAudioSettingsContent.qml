import QtQuick
import Kinu.Components

// The prescription player's audio settings, shown in KinuDialog; the opener
// gives the confirm action.
AudioSettingsPanel {
    holder: AudioSettingsContentModel.Prescription
    explanation: qsTr("Select the types of audio you'd like to hear during each exercise.")
    confirmText: qsTr("CONFIRM")
}

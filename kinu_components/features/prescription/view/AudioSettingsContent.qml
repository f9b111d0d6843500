import QtQuick
import Kinu.Components

// The workout exercise screen's audio settings, shown in KinuDialog; the
// confirm button closes it through the opener's close action.
AudioSettingsPanel {
    holder: AudioSettingsContentModel.Workout
    explanation: qsTr("Select the types of audio you’d like to hear during each exercise.")
    confirmText: qsTr("Confirm")
}

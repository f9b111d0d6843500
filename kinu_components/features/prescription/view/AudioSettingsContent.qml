import QtQuick
import Kinu.Components

// The workout exercise screen's audio settings, shown in KinuDialog; the
// opener gives the confirm action.
AudioSettingsPanel {
    holder: AudioSettingsContentModel.Workout
    explanation: "Select the types of audio you’d like to hear during each exercise."
    confirmText: "Confirm"
}

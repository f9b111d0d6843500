import QtQuick
import Kinu.Components

// The caption of a state shown in the gallery.
Text {
    font: Theme.text.labelSmall
    color: "#6B7280"
}

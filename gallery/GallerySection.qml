import QtQuick
import Kinu.Components

// A titled panel of the gallery; what is declared inside is stacked in it.
Rectangle {
    id: root

    property string title
    default property alias content: column.data

    width: 390
    height: column.implicitHeight + 64
    radius: 12
    color: "white"
    border.color: "#DDE1E8"

    Text {
        x: 16
        y: 14
        text: root.title
        font: Theme.text.titleLarge
        color: Theme.colors.kinuNavy
    }

    Column {
        id: column

        x: 16
        y: 48
        width: parent.width - 32
        spacing: 14
    }
}

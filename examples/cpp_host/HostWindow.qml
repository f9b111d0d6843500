import QtQuick
import QtQuick.Controls.Basic

// The host's window: a bar with the buttons that open and close the module and the
// usage JSON the module sent back, and below it the area the module fills.
Window {
    id: window

    // The host's controller (HostController): usage, moduleOpen, openModule(area),
    // closeModule().
    required property var host

    width: 390
    height: bar.height + moduleArea.height
    visible: true
    title: "Sample host"
    color: "#F2F2F2"

    Rectangle {
        id: bar

        width: parent.width
        height: 96
        color: "#1B2A41"

        Button {
            objectName: "openModule"
            x: 16
            y: 12
            width: 200
            height: 40
            text: "Open the module"
            Accessible.name: text
            enabled: !window.host.moduleOpen
            onClicked: window.host.openModule(moduleArea)
        }

        // The host may also close the module itself: the module then sends its
        // counters and asks to be dismissed, as with its own close control.
        Button {
            objectName: "closeModule"
            x: 232
            y: 12
            width: 142
            height: 40
            text: "Close"
            Accessible.name: "Close the module"
            enabled: window.host.moduleOpen
            onClicked: window.host.closeModule()
        }

        Text {
            objectName: "usageLine"
            x: 16
            y: 62
            width: parent.width - 32
            text: window.host.usage === "" ? "No usage received yet" : "Usage: " + window.host.usage
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 11
            Accessible.name: text
        }
    }

    // The module's view, portrait at the size of a phone screen.
    Item {
        id: moduleArea

        y: bar.height
        width: 390
        height: 844
    }
}

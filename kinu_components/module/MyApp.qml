import QtQuick
import Kinu.Components

// The application shell: one window, one navigation stack per shell key.
Window {
    id: app

    width: 390
    height: 844
    visible: true
    title: shell.title
    color: Theme.app.pageBackground

    readonly property QtObject stack: shellLoader.item
    readonly property QtObject theme: Theme

    ShellModel {
        id: shell

        // A new key discards the whole stack and opens the new first page;
        // the first page is known once the model has read the keys.
        onShellKeyChanged: shellLoader.rebuild()
        onReadyChanged: shellLoader.rebuild()
    }

    Loader {
        id: shellLoader

        function rebuild() {
            if (shell.ready)
                setSource("ShellStack.qml", {
                    "firstPage": shell.firstPage
                })
        }

        anchors.fill: parent
    }
}

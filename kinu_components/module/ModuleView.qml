import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The module's view: the shell with one navigation stack per shell key, on
// the page background. `MyApp` shows it in a window of its own; a host shows
// it inside its own scene and gives it its size.
Rectangle {
    id: view

    readonly property QtObject stack: shellLoader.item
    readonly property string title: shell.title

    color: Theme.app.pageBackground
    // A right-to-left language mirrors every page's layout.
    LayoutMirroring.enabled: language.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Escape and the platform's back key do what the back control does: one
    // page back, or out of the module on the first page. A page or dialog
    // whose back control does something else takes the key before it gets
    // here.
    Keys.onEscapePressed: Navigator.back()
    Keys.onBackPressed: Navigator.back()

    KeyboardNavigation {
        moduleView: view
        page: (shellLoader.item as StackView)?.currentItem ?? null
        rightToLeft: language.rightToLeft
    }

    // The host hears the usage counters once per showing, even when it
    // removes the view itself.
    ModuleViewSession {}

    // The language of the module's own texts and of its formats.
    ModuleLanguage {
        id: language
    }

    // Under the pages: the window's video pipeline built once its first
    // frame is drawn, before the first video opens.
    VideoWarmup {}

    // The file cache's folder and the offline database opened once the first
    // frame is drawn, not inside the first page that needs them.
    StorageWarmup {
        window: view.Window.window
    }

    // A finger that lands on a moving list stops it and presses no row.
    TouchStopsMovingLists {
        scope: view
    }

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
        focus: true
    }
}

import QtQuick
import Kinu.Components

// The application shell: one window showing the module's view.
Window {
    id: app

    width: 390
    height: 844
    visible: true
    title: moduleView.title
    color: Theme.app.pageBackground

    readonly property QtObject stack: moduleView.stack
    readonly property QtObject theme: Theme

    ModuleView {
        id: moduleView

        anchors.fill: parent
    }
}

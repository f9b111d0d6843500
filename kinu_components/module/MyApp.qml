import QtQuick
import Kinu.Components

// The application shell: one window showing the module's view. A view made
// ahead (the desktop entry builds it while the graphics driver loads) is given
// as `view`; otherwise the window makes its own.
Window {
    id: app

    property ModuleView view: null
    // Whether the window was made with a given view: it then never makes one
    // of its own, not even when the given view goes at the end of the run.
    property bool givenView: false
    readonly property ModuleView shownView: view ? view : ownView.item as ModuleView
    readonly property QtObject stack: shownView ? shownView.stack : null
    readonly property QtObject theme: Theme

    width: 390
    height: 844
    visible: true
    title: shownView ? shownView.title : ""
    color: Theme.app.pageBackground

    Binding {
        when: app.view !== null
        target: app.view
        property: "parent"
        value: app.contentItem
    }
    Binding {
        when: app.view !== null
        target: app.view
        property: "width"
        value: app.width
    }
    Binding {
        when: app.view !== null
        target: app.view
        property: "height"
        value: app.height
    }

    Component.onCompleted: givenView = view !== null

    Loader {
        id: ownView

        anchors.fill: parent
        active: app.view === null && !app.givenView
        sourceComponent: ModuleView {}
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The application shell: one window, one navigation stack per shell key.
Window {
    id: app

    width: 390
    height: 844
    visible: true
    title: shell.title
    color: Theme.app.pageBackground

    property alias stack: shellLoader.item
    readonly property QtObject theme: Theme

    ShellModel {
        id: shell
    }

    Loader {
        id: shellLoader

        property string key: shell.shellKey

        anchors.fill: parent
        // The first page is known once the shell model has read the keys.
        active: shell.ready
        sourceComponent: shellComponent
        // A new key discards the whole stack and opens the new first page.
        onKeyChanged: {
            sourceComponent = undefined
            sourceComponent = shellComponent
        }
    }

    Component {
        id: shellComponent

        StackView {
            id: stackView

            objectName: "navigationStack"
            focus: true

            Component.onCompleted: app.openFirstPage(stackView)
            onDepthChanged: Navigator.depth = depth
        }
    }

    // A first page whose route has no page in this build opens the pending page.
    function pageOf(route) {
        return route.url.toString() !== "" ? route.url : "qrc:/qt/qml/Kinu/Components/navigation/PendingRoutePage.qml"
    }

    function propertiesOf(route) {
        const props = route.url.toString() !== "" ? Object.assign({}, route.properties) : {
            "routeArguments": route.properties
        }
        props.objectName = "page:" + route.name
        props.routeName = route.name
        return props
    }

    function openFirstPage(stackView) {
        const route = shell.firstPage
        stackView.push(pageOf(route), propertiesOf(route), StackView.Immediate)
        Navigator.depth = stackView.depth
    }

    Connections {
        target: Navigator

        function onPushRequested(route) {
            app.stack.push(route.url, app.propertiesOf(route))
        }
        function onReplaceRequested(route) {
            app.stack.replace(route.url, app.propertiesOf(route))
        }
        function onPopRequested() {
            app.stack.pop()
        }
        function onPopUntilRequested(routeName) {
            const target = app.stack.find(function (item) {
                return item.routeName === routeName
            })
            if (target)
                app.stack.pop(target)
        }
    }
}

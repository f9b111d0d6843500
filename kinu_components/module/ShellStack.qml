import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// One navigation stack of the shell, opened on its first page. It is the one
// router of the module: it carries out what `Navigator` is asked and reports
// its depth back.
StackView {
    id: stack

    // The route of the first page: {name, url, properties}.
    property var firstPage: ({})

    objectName: "navigationStack"
    focus: true

    // A first page whose route has no page in this build opens the pending page.
    function pageOf(route) {
        return route.url.toString() !== "" ? route.url : Qt.resolvedUrl("../navigation/PendingRoutePage.qml")
    }

    function propertiesOf(route) {
        const props = route.url.toString() !== "" ? Object.assign({}, route.properties) : {
            "routeArguments": route.properties
        }
        props.objectName = "page:" + route.name
        props.routeName = route.name
        return props
    }

    Component.onCompleted: {
        if (firstPage.url !== undefined)
            push(pageOf(firstPage), propertiesOf(firstPage), StackView.Immediate)
        Navigator.depth = depth
    }
    onDepthChanged: Navigator.depth = depth

    Connections {
        target: Navigator

        function onPushRequested(route) {
            stack.push(route.url, stack.propertiesOf(route))
        }
        function onReplaceRequested(route) {
            stack.replace(route.url, stack.propertiesOf(route))
        }
        function onPopRequested() {
            stack.pop()
        }
        function onPopUntilRequested(routeName) {
            const target = stack.find(function (item) {
                return item.routeName === routeName
            })
            if (target)
                stack.pop(target)
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// One navigation stack of the shell, opened on its first page. It is the one
// router of the module: it carries out what `Navigator` is asked and reports
// its depth back.
StackView {
    id: stack

    // The route of the first page.
    property route firstPage

    objectName: "navigationStack"
    focus: true

    // A first page whose route has no page in this build opens the pending page.
    function pageOf(route: route): url {
        return route.hasPage ? route.page : Qt.resolvedUrl("../navigation/PendingRoutePage.qml")
    }

    function propertiesOf(route: route) {
        const props = route.hasPage ? route.pageProperties() : {}
        props.objectName = "page:" + route.name
        props.routeName = route.name
        return props
    }

    Component.onCompleted: {
        if (firstPage.name !== "")
            push(pageOf(firstPage), propertiesOf(firstPage), StackView.Immediate)
        Navigator.depth = depth
    }
    onDepthChanged: Navigator.depth = depth

    Connections {
        target: Navigator

        function onPushRequested(route: route) {
            stack.push(route.page, stack.propertiesOf(route))
        }
        function onReplaceRequested(route: route) {
            stack.replace(route.page, stack.propertiesOf(route))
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

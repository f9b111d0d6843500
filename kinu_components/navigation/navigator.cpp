/*
 * Turns navigation requests into signals for the router and holds no stack of its own. The depth
 * reported through setDepth() decides whether pop() emits and whether back() pops or leaves the
 * module. A route without a page is logged and dropped before any signal goes out.
 */
#include "navigation/navigator.h"

#include "companion/module_handle.h"
#include "services/exit_sdk.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QUrl>

namespace kinu {

Q_LOGGING_CATEGORY(lcNavigation, "kinu.navigation")

Navigator::Navigator(state::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container) {}

Navigator *Navigator::create(QQmlEngine *engine, QJSEngine *) {
    ModuleHandle *module = ModuleHandle::of(engine);
    Q_ASSERT(module != nullptr);
    Navigator *navigator = module->navigator();
    // The QML engine would otherwise take ownership of the singleton and delete an object that
    // belongs to the module.
    QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

bool Navigator::hasPage(const Route &route) {
    if (route.page().isEmpty()) {
        qCInfo(lcNavigation) << "route" << route.name() << "has no page in this build";
        return false;
    }
    return true;
}

void Navigator::push(const Route &route) {
    if (hasPage(route)) {
        emit pushRequested(route);
    }
}

void Navigator::replace(const Route &route) {
    if (hasPage(route)) {
        emit replaceRequested(route);
    }
}

void Navigator::pop() {
    if (canPop()) {
        emit popRequested();
    }
}

void Navigator::popUntil(const QString &routeName) {
    // Unlike pop(), this passes the name on without checking it or the depth.
    emit popUntilRequested(routeName);
}

void Navigator::back() {
    if (canPop()) {
        emit popRequested();
    } else {
        exitSDK(m_container);
    }
}

void Navigator::setDepth(int depth) {
    if (depth != m_depth) {
        m_depth = depth;
        emit depthChanged();
    }
}

} // namespace kinu

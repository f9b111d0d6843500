/*
 * Stores the module's handle as a dynamic property of the QML engine, where objects of that engine
 * look it up.
 */
#include "companion/module_handle.h"

#include <QtCore/QVariant>
#include <QtQml/QQmlEngine>

namespace kinu {

static const char *kModuleProperty = "_kinuModule";

ModuleHandle *ModuleHandle::of(const QQmlEngine *engine) {
    if (engine == nullptr) {
        return nullptr;
    }
    // An unset property gives an invalid QVariant, hence a null pointer, and the cast returns
    // null.
    return qobject_cast<ModuleHandle *>(engine->property(kModuleProperty).value<QObject *>());
}

ModuleHandle *ModuleHandle::of(const QObject *qmlObject) {
    return of(qmlEngine(qmlObject));
}

void ModuleHandle::attachTo(QQmlEngine *engine) {
    engine->setProperty(kModuleProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

} // namespace kinu

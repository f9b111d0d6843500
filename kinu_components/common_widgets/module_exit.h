#pragma once

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <QtCore/QPointer>

namespace kinu {

class ModuleHandle;

// `ModuleExit.exitSDK()`: the close controls' way out of the module. It runs
// the one exit path (usage counters to the host, then dismiss).
class ModuleExit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("ModuleExit belongs to the module")

public:
    explicit ModuleExit(ModuleHandle *module, QObject *parent = nullptr);
    static ModuleExit *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE void exitSDK();

private:
    QPointer<ModuleHandle> m_module;
};

} // namespace kinu

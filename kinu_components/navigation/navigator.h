#pragma once

#include "navigation/route.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// Navigation requests of the module. C++ and QML ask here; the one router,
// the navigation stack `ModuleView` holds for the current shell key
// (`ShellStack`), carries them out and reports its depth back.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Navigator belongs to the module")
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)

public:
    explicit Navigator(state::Container &container, QObject *parent = nullptr);
    static Navigator *create(QQmlEngine *engine, QJSEngine *);

    // A route from `Routes`; routes without a page in this build are ignored.
    Q_INVOKABLE void push(const kinu::Route &route);
    Q_INVOKABLE void replace(const kinu::Route &route);
    Q_INVOKABLE void pop();
    Q_INVOKABLE void popUntil(const QString &routeName);
    Q_INVOKABLE bool canPop() const { return m_depth > 1; }
    // Back controls: one page back when the stack can go back, otherwise
    // leave the module.
    Q_INVOKABLE void back();

    int depth() const { return m_depth; }
    void setDepth(int depth);

signals:
    void pushRequested(const kinu::Route &route);
    void replaceRequested(const kinu::Route &route);
    void popRequested();
    void popUntilRequested(const QString &routeName);
    void depthChanged();

private:
    static bool hasPage(const Route &route);

    state::Container &m_container;
    int m_depth = 0;
};

} // namespace kinu

#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

class QQuickWindow;

namespace kinu {

// A finger that comes down on a list still moving after a flick (or coming
// back from its edge) stops the list where it is and presses nothing under
// it, as on a phone: the whole touch, to the finger's lift, goes no further.
// The toolkit gives such a press to the row under the finger, which then acts
// on the lift. Only the lists below `scope` are watched, in the window it is
// shown in; touches elsewhere pass untouched.
class TouchStopsMovingLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *scope READ scope WRITE setScope NOTIFY scopeChanged)

public:
    using QObject::QObject;

    QQuickItem *scope() const { return m_scope; }
    void setScope(QQuickItem *scope);

signals:
    void scopeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow(QQuickWindow *window);
    // Stops every list below the scope that moves under `scenePoint`; false
    // when none did.
    bool stopListsAt(QPointF scenePoint);

    QPointer<QQuickItem> m_scope;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowChange;
    bool m_swallowing = false;
};

} // namespace kinu

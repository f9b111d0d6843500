/*
 * Keeps a touch that stops a moving list from doing anything else. The object is an event filter
 * on the scope item's window and follows that item from window to window. On touch begin it walks
 * the item tree for moving lists under the finger; if it stopped one, m_swallowing makes the
 * filter eat that event and the rest of the touch, up to its end or cancel.
 */
#include "common_widgets/touch_stops_moving_lists.h"

#include <QtGui/QEventPoint>
#include <QtGui/QTouchEvent>
#include <QtQuick/QQuickWindow>

#include <functional>

namespace kinu {

void TouchStopsMovingLists::setScope(QQuickItem *scope) {
    if (scope == m_scope) {
        return;
    }
    // Without this the former scope, on changing windows, would still drag the filter along to its
    // new window.
    QObject::disconnect(m_windowChange);
    m_scope = scope;
    if (scope != nullptr) {
        m_windowChange =
            connect(scope, &QQuickItem::windowChanged, this, &TouchStopsMovingLists::watchWindow);
    }
    watchWindow(scope != nullptr ? scope->window() : nullptr);
    emit scopeChanged();
}

void TouchStopsMovingLists::watchWindow(QQuickWindow *window) {
    if (window == m_window) {
        return;
    }
    if (m_window != nullptr) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    // The rest of a touch begun in the old window no longer arrives here, so its state must not
    // carry over.
    m_swallowing = false;
    if (window != nullptr) {
        window->installEventFilter(this);
    }
}

bool TouchStopsMovingLists::stopListsAt(QPointF scenePoint) {
    bool stopped = false;
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || !item->isEnabled()) {
            return;
        }
        if (item->inherits("QQuickFlickable") && item->property("moving").toBool() &&
            item->contains(item->mapFromScene(scenePoint))) {
            // Stopped where it is; a list beyond its edge goes back inside.
            QMetaObject::invokeMethod(item, "cancelFlick");
            if (item->property("verticalOvershoot").toReal() != 0 ||
                item->property("horizontalOvershoot").toReal() != 0) {
                QMetaObject::invokeMethod(item, "returnToBounds");
            }
            stopped = true;
        }
        // Children are visited even when the point lies outside this item, as they may reach
        // beyond it; nested lists that move under the finger are all stopped.
        for (QQuickItem *child : item->childItems()) {
            visit(child);
        }
    };
    if (m_scope != nullptr) {
        visit(m_scope);
    }
    return stopped;
}

bool TouchStopsMovingLists::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        m_swallowing =
            touch->pointCount() > 0 && stopListsAt(touch->points().constFirst().scenePosition());
        break;
    }
    case QEvent::TouchUpdate:
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (m_swallowing) {
            m_swallowing = false;
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    default:
        return QObject::eventFilter(watched, event);
    }
    if (m_swallowing) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kinu

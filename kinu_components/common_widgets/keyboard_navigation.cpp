/*
 * Decides which item has the keyboard focus inside a view and its popups, by filtering the
 * window's key events and following its focus changes. For Tab, scopeOf picks the dialog or page,
 * controlsOf lists its controls in reading order, and moveFocus goes to the neighbour. When the
 * focus lands on something that is no control, settleFocus runs later and restores the page's last
 * control or enters the scope. All of this hangs on the view's window, so attachWindow moves the
 * filter and connections whenever that window changes.
 */
#include "common_widgets/keyboard_navigation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

#include <algorithm>
#include <functional>

namespace kinu {

namespace {

bool isPopupItem(const QQuickItem *item) {
    // Matched by class name, since the popup item type is private to Qt.
    return item != nullptr && item->inherits("QQuickPopupItem");
}

bool isControl(const QQuickItem *item) {
    // Visibility and enabled state include the parents', so an item in a hidden or disabled parent
    // fails too.
    return item != nullptr && item->activeFocusOnTab() && item->isVisible() && item->isEnabled() &&
           item->width() > 0 && item->height() > 0;
}

bool isInside(const QQuickItem *item, const QQuickItem *scope) {
    return item != nullptr && scope != nullptr && (item == scope || scope->isAncestorOf(item));
}

QRectF sceneRectOf(const QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Two controls are on one row when they share some height (a back button
// centred in a top bar and a column of buttons at its right side do).
bool onOneRow(const QRectF &a, const QRectF &b) {
    // The comparison is strict: heights 0 to 40 and 40 to 80 only touch and are two rows, while 0
    // to 40 and 30 to 70 are one.
    return std::min(a.bottom(), b.bottom()) > std::max(a.top(), b.top());
}

// Scrolls every flickable around `item` so that the item is in view.
void scrollIntoView(QQuickItem *item) {
    // Works from the innermost area outwards and maps the item again for each, so an outer area
    // sees where the inner scroll has put it.
    for (QQuickItem *up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable")) {
            continue;
        }
        auto *content = up->property("contentItem").value<QQuickItem *>();
        if (content == nullptr) {
            continue;
        }
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const auto scroll = [up](const char *position, const char *origin, const char *extent,
                                 qreal start, qreal length, qreal viewLength) {
            const qreal contentLength = up->property(extent).toReal();
            // Content that fits needs no scroll, and the clamp below needs its upper bound not to
            // be under its lower one.
            if (contentLength <= viewLength) {
                return;
            }
            const qreal first = up->property(origin).toReal();
            const qreal now = up->property(position).toReal();
            qreal to = now;
            // Scrolls by the least amount: in a view 100 high at position 0, an item from 150 to
            // 190 gives 190 - 100 = 90, and one already in view changes nothing.
            if (start < now) {
                to = start;
            } else if (start + length > now + viewLength) {
                to = start + length - viewLength;
            }
            to = std::clamp(to, first, first + contentLength - viewLength);
            if (to != now) {
                up->setProperty(position, to);
            }
        };
        scroll("contentY", "originY", "contentHeight", r.top(), r.height(), up->height());
        scroll("contentX", "originX", "contentWidth", r.left(), r.width(), up->width());
    }
}

} // namespace

void KeyboardNavigation::setView(QQuickItem *view) {
    if (view == m_view) {
        return;
    }
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = view;
    if (view != nullptr) {
        // A view may enter its window after it is set here, or move to another.
        connect(view, &QQuickItem::windowChanged, this, &KeyboardNavigation::attachWindow);
    }
    attachWindow();
    emit viewChanged();
}

void KeyboardNavigation::setPage(QQuickItem *page) {
    if (page == m_page) {
        return;
    }
    m_page = page;
    emit pageChanged();
    // The page's own parts are made by then.
    QTimer::singleShot(0, this, [this, target = QPointer<QQuickItem>(page)] {
        // By now the page may be gone or replaced, or a dialog may have opened, which then keeps
        // the focus.
        if (target && target == m_page && !topDialog()) {
            enter(target);
        }
    });
}

void KeyboardNavigation::attachWindow() {
    QQuickWindow *window = m_view ? m_view->window() : nullptr;
    if (window == m_window) {
        return;
    }
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_focusConnection);
        disconnect(m_frameConnection);
    }
    m_window = window;
    if (window != nullptr) {
        window->installEventFilter(this);
        m_focusConnection = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                                    &KeyboardNavigation::activeFocusChanged);
        // This signal comes on the GUI thread, so the handler may change the focus directly.
        m_frameConnection = connect(window, &QQuickWindow::afterAnimating, this,
                                    &KeyboardNavigation::frameWhileWaiting);
    }
}

QList<QQuickItem *> KeyboardNavigation::controlsOf(QQuickItem *scope, bool rightToLeft) {
    if (scope == nullptr) {
        return {};
    }
    // Each control, and each scrolling area with the controls inside it in
    // their own order (at its first control), is placed where it is drawn.
    struct Placed {
        QRectF rect;
        QList<QQuickItem *> controls;
    };
    QList<Placed> placed;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            // Only children are tested for being popups, so a popup passed as the scope itself is
            // still searched.
            if (!child->isVisible() || isPopupItem(child)) {
                continue;
            }
            if (isControl(child)) {
                placed.push_back({sceneRectOf(child), {child}});
            }
            // Sorted as one block, because controls scrolled out of view have positions that would
            // mix them with the controls around the area.
            if (child->inherits("QQuickFlickable")) {
                QList<QQuickItem *> inside = controlsOf(child, rightToLeft);
                if (!inside.isEmpty()) {
                    // Where its first control is, or the edge of the area
                    // nearest to it when it is scrolled out of view.
                    const QRectF area = sceneRectOf(child);
                    QRectF first = sceneRectOf(inside.first());
                    // For an area from 100 to 500 whose first control is scrolled to -60, the
                    // block is placed at 100.
                    first.moveTop(std::clamp(first.top(), area.top(), area.bottom()));
                    placed.push_back({first, std::move(inside)});
                }
            } else {
                collect(child);
            }
        }
    };
    collect(scope);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.rect.top() < b.rect.top(); });
    // Rows from the top, each from its reading side.
    QList<QQuickItem *> ordered;
    for (qsizetype start = 0; start < placed.size();) {
        qsizetype end = start + 1;
        // Each control is compared with the first of its row, not with the one before it, so
        // overlaps do not chain: with 0 to 40, 30 to 70 and 60 to 100, the third starts a new row.
        while (end < placed.size() && onOneRow(placed[start].rect, placed[end].rect)) {
            ++end;
        }
        std::stable_sort(placed.begin() + start, placed.begin() + end,
                         [rightToLeft](const Placed &a, const Placed &b) {
                             return rightToLeft ? a.rect.right() > b.rect.right()
                                                : a.rect.left() < b.rect.left();
                         });
        for (qsizetype i = start; i < end; ++i) {
            ordered.append(placed[i].controls);
        }
        start = end;
    }
    return ordered;
}

QQuickItem *KeyboardNavigation::topDialog() const {
    if (!m_window) {
        return nullptr;
    }
    QQuickItem *top = nullptr;
    const QList<QQuickItem *> layers = m_window->contentItem()->childItems();
    for (QQuickItem *layer : layers) {
        if (!layer->inherits("QQuickOverlay")) {
            continue;
        }
        for (QQuickItem *child : layer->childItems()) {
            if (isPopupItem(child) && child->isVisible() && isModuleDialog(child)) {
                // The search goes on after a match, so the last one in child order is returned.
                top = child;
            }
        }
    }
    return top;
}

bool KeyboardNavigation::isModuleDialog(const QQuickItem *popupItem) const {
    // The popup's owner, or one of its owners, is an item of the view.
    for (const QObject *up = popupItem->parent(); up != nullptr; up = up->parent()) {
        if (isInside(qobject_cast<const QQuickItem *>(up), m_view)) {
            return true;
        }
    }
    return false;
}

QQuickItem *KeyboardNavigation::scopeOf(QQuickItem *item) const {
    for (QQuickItem *up = item; up != nullptr; up = up->parentItem()) {
        if (isPopupItem(up)) {
            // A popup that is not the module's gives null, which leaves its keys and focus alone.
            return isModuleDialog(up) ? up : nullptr;
        }
    }
    // No focused item, or just the window's root, counts as the module's, so a first Tab can enter
    // the page.
    if (item == nullptr || (m_window && item == m_window->contentItem()) ||
        isInside(item, m_view)) {
        // Even when the focus is still on the page below, an open dialog is the scope.
        if (QQuickItem *dialog = topDialog()) {
            return dialog;
        }
        return m_page ? m_page.data() : m_view.data();
    }
    return nullptr;
}

void KeyboardNavigation::focus(QQuickItem *item) {
    // Qt Quick's controls show a focus mark for a Tab reason but not for the other one, so focus
    // set while the mouse is in use stays unmarked.
    item->forceActiveFocus(m_keyboardInUse ? Qt::TabFocusReason : Qt::OtherFocusReason);
    scrollIntoView(item);
}

void KeyboardNavigation::enter(QQuickItem *scope) {
    if (scope == nullptr) {
        return;
    }
    const QList<QQuickItem *> controls = controlsOf(scope, m_rightToLeft);
    if (!controls.isEmpty()) {
        focus(controls.first());
        return;
    }
    // Focusing the scope makes activeFocusChanged schedule another enter; that pass finds the
    // focus already inside and leaves it, so the two do not repeat without end.
    if (!m_window || !isInside(m_window->activeFocusItem(), scope)) {
        focus(scope);
    }
    m_waitingScope = scope;
}

void KeyboardNavigation::frameWhileWaiting() {
    if (!m_waitingScope || !m_window) {
        return;
    }
    QQuickItem *focused = m_window->activeFocusItem();
    // The wait ends once a control has the focus or the focus has left the scope, so it is not
    // pulled back later.
    if (isControl(focused) || !isInside(focused, m_waitingScope)) {
        m_waitingScope = nullptr;
        return;
    }
    const QList<QQuickItem *> controls = controlsOf(m_waitingScope, m_rightToLeft);
    if (!controls.isEmpty()) {
        m_waitingScope = nullptr;
        focus(controls.first());
    }
}

bool KeyboardNavigation::moveFocus(bool forward) {
    QQuickItem *current = m_window ? m_window->activeFocusItem() : nullptr;
    QQuickItem *scope = scopeOf(current);
    if (scope == nullptr) {
        return false;
    }
    const QList<QQuickItem *> controls = controlsOf(scope, m_rightToLeft);
    if (controls.isEmpty()) {
        // The key still counts as handled, otherwise Qt's own Tab order could take the focus out
        // of the scope.
        return true;
    }
    qsizetype at = -1;
    // The focused item may sit inside a control, so the nearest listed ancestor gives the
    // position.
    for (QQuickItem *up = current; up != nullptr && at < 0; up = up->parentItem()) {
        at = controls.indexOf(up);
    }
    qsizetype next = 0;
    if (at < 0) {
        next = forward ? 0 : controls.size() - 1;
    } else {
        // Adding size - 1 steps back without going negative: of three controls, from 0 back is (0
        // + 2) % 3 = 2, and from 2 forward is 3 % 3 = 0.
        next = (at + (forward ? 1 : controls.size() - 1)) % controls.size();
    }
    QQuickItem *target = controls[next];
    target->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    scrollIntoView(target);
    return true;
}

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // Affects the reason given by later focus() calls; the press itself goes on to its item.
        m_keyboardInUse = false;
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool press = event->type() == QEvent::KeyPress;
        if (press) {
            m_keyboardInUse = true;
        }
        QQuickItem *current = m_window->activeFocusItem();
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Combinations with Ctrl, Alt or Meta are left to others.
            if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) {
                return false;
            }
            // A backward step can arrive as Backtab or as Tab with Shift.
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // The release is consumed as well, so that the item focused by the press does not
            // receive a release alone.
            return press ? moveFocus(forward) : scopeOf(current) != nullptr;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && current != nullptr &&
            current->inherits("QQuickAbstractButton") && scopeOf(current) != nullptr) {
            // Repeats are swallowed, so holding Enter presses the button once.
            if (!key->isAutoRepeat()) {
                // Press and release are each translated, since a button clicks on release. The
                // event goes straight to the item and does not pass this window filter again.
                QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QCoreApplication::sendEvent(current, &space);
            }
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void KeyboardNavigation::activeFocusChanged() {
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (isControl(item)) {
        // Controls in a dialog are not recorded, so the page's control is still known when the
        // dialog closes.
        if (isInside(item, m_page)) {
            m_pageControl = item;
        }
        return;
    }
    // The focused control went (its dialog closed, its screen was replaced):
    // settle once the scene has.
    if (!m_settlePending) {
        m_settlePending = true;
        QTimer::singleShot(0, this, &KeyboardNavigation::settleFocus);
    }
}

void KeyboardNavigation::settleFocus() {
    m_settlePending = false;
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (isControl(item)) {
        return;
    }
    QQuickItem *scope = scopeOf(item);
    if (scope == nullptr) {
        return;
    }
    if (isPopupItem(scope)) {
        enter(scope);
    } else if (m_pageControl && isControl(m_pageControl) && isInside(m_pageControl, m_page)) {
        focus(m_pageControl);
    } else {
        enter(scope);
    }
}

} // namespace kinu

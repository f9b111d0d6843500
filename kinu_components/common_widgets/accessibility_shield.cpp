#include "common_widgets/accessibility_shield.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaType>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickWindow>

#include <utility>

namespace kinu {

namespace {

// The `Accessible` attached object of `item` if it has one (an item without
// one is no node of the tree; its children may be).
QObject *accessibleOf(QQuickItem *item) {
    static const QQmlAttachedPropertiesFunc attached = [] {
        const QMetaType type = QMetaType::fromName("QQuickAccessibleAttached*");
        return type.isValid() && type.metaObject() != nullptr
                   ? qmlAttachedPropertiesFunction(nullptr, type.metaObject())
                   : QQmlAttachedPropertiesFunc(nullptr);
    }();
    return attached != nullptr ? qmlAttachedPropertiesObject(item, attached, false) : nullptr;
}

} // namespace

AccessibilityShield::~AccessibilityShield() {
    lower();
}

void AccessibilityShield::setTarget(QQuickItem *target) {
    if (target == m_target) {
        return;
    }
    lower();
    m_target = target;
    emit targetChanged();
    raise();
}

void AccessibilityShield::setKeep(QQuickItem *keep) {
    if (keep == m_keep) {
        return;
    }
    lower();
    m_keep = keep;
    emit keepChanged();
    raise();
}

void AccessibilityShield::setActive(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    emit activeChanged();
    if (active) {
        raise();
    } else {
        lower();
    }
}

void AccessibilityShield::raise() {
    if (!m_active || m_raised) {
        return;
    }
    QQuickItem *root = m_target;
    if (root == nullptr && m_keep != nullptr && m_keep->window() != nullptr) {
        root = m_keep->window()->contentItem();
    }
    if (root == nullptr) {
        return;
    }
    m_raised = true;
    ignoreUnder(root);
}

void AccessibilityShield::ignoreUnder(QQuickItem *item) {
    if (item == m_keep) {
        return;
    }
    // The items holding the kept part (the window's overlay) stay as they are.
    const bool holdsKept = m_keep != nullptr && item->isAncestorOf(m_keep);
    if (!holdsKept) {
        if (QObject *accessible = accessibleOf(item);
            accessible != nullptr && !accessible->property("ignored").toBool()) {
            accessible->setProperty("ignored", true);
            m_ignored.push_back(accessible);
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        ignoreUnder(child);
    }
}

void AccessibilityShield::lower() {
    if (!m_raised) {
        return;
    }
    m_raised = false;
    // Given back on the next turn of the event loop: a shield lowered as its
    // page or window is torn down (its dialog hides as it goes) must not
    // touch items half destroyed, and by then those are gone from the list.
    QList<QPointer<QObject>> ignored = std::exchange(m_ignored, {});
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ignored = std::move(ignored)] {
            for (const QPointer<QObject> &accessible : ignored) {
                if (accessible) {
                    accessible->setProperty("ignored", false);
                }
            }
        },
        Qt::QueuedConnection);
}

} // namespace kinu

#include "common_widgets/accessible_control.h"

#include <QtGui/QAccessible>
#include <QtGui/QAccessibleObject>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

namespace kinu {
namespace {

// The item's `Accessible` attached object (a child of the item), if QML made
// one.
QObject *accessibleOf(const QQuickItem *item) {
    for (QObject *child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
            return child;
        }
    }
    return nullptr;
}

// In the tree as Qt puts it there: with an attached object, not ignored.
bool inTree(const QQuickItem *item) {
    const QObject *accessible = accessibleOf(item);
    return accessible != nullptr && !accessible->property("ignored").toBool();
}

QAccessible::Role roleOf(const QQuickItem *item) {
    const QObject *accessible = accessibleOf(item);
    const auto role =
        QAccessible::Role(accessible != nullptr ? accessible->property("role").toInt() : 0);
    if (role != QAccessible::NoRole) {
        return role;
    }
    // A control with no role of its own has its type's.
    if (item->inherits("QQuickRadioButton")) {
        return QAccessible::RadioButton;
    }
    if (item->inherits("QQuickCheckBox") || item->inherits("QQuickSwitch")) {
        return QAccessible::CheckBox;
    }
    return QAccessible::Button;
}

// A dialog's content: of the QML type DialogContent, or one built on it.
// (The type, not the role, tells: Qt asks for an item's reading as the item
// is made, before QML has given it its role.)
bool isDialogContent(const QObject *object) {
    for (const QMetaObject *type = object->metaObject(); type != nullptr;
         type = type->superClass()) {
        if (qstrncmp(type->className(), "DialogContent_QMLTYPE_", 22) == 0) {
            return true;
        }
    }
    return false;
}

class AccessibleControl : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit AccessibleControl(QQuickItem *item)
        : QAccessibleObject(item) {}

    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }

    QWindow *window() const override { return item()->window(); }

    QAccessibleInterface *parent() const override {
        for (QQuickItem *above = item()->parentItem(); above != nullptr;
             above = above->parentItem()) {
            if (inTree(above)) {
                return QAccessible::queryAccessibleInterface(above);
            }
        }
        return QAccessible::queryAccessibleInterface(item()->window());
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QQuickItem *> items = children();
        return index >= 0 && index < items.size()
                   ? QAccessible::queryAccessibleInterface(items[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child != nullptr
                   ? int(children().indexOf(qobject_cast<QQuickItem *>(child->object())))
                   : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const QList<QQuickItem *> items = children();
        for (auto i = items.size(); i-- > 0;) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(items[i]);
            if (node != nullptr && node->rect().contains(x, y)) {
                return node;
            }
        }
        return nullptr;
    }

    QAccessible::Role role() const override { return roleOf(item()); }

    QString text(QAccessible::Text t) const override {
        const QObject *accessible = accessibleOf(item());
        if (accessible == nullptr) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return accessible->property("name").toString();
        case QAccessible::Description:
            return accessible->property("description").toString();
        default:
            return {};
        }
    }

    QRect rect() const override {
        if (item()->window() == nullptr) {
            return {};
        }
        const QPointF topLeft = item()->mapToScene(QPointF(0, 0));
        return {item()->window()->mapToGlobal(topLeft.toPoint()), item()->size().toSize()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (const QObject *accessible = accessibleOf(item())) {
            // A checkable button is as checked as it draws itself; another
            // (a choice drawn selected) as QML says.
            const bool checkable = item()->property("checkable").toBool();
            state.checkable = checkable || accessible->property("checkable").toBool();
            state.checked = checkable ? item()->property("checked").toBool()
                                      : accessible->property("checked").toBool();
            state.pressed = accessible->property("pressed").toBool();
            state.selectable = accessible->property("selectable").toBool();
            state.selected = accessible->property("selected").toBool();
        }
        state.invisible = item()->window() == nullptr || !item()->window()->isVisible() ||
                          !item()->isVisible() || qFuzzyIsNull(item()->opacity());
        state.focusable = item()->activeFocusOnTab();
        state.focused = item()->hasActiveFocus();
        state.disabled = !item()->isEnabled();
        // Every dialog of the module is modal.
        state.modal = isDialogContent(item());
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override {
        if (role() == QAccessible::Dialog) {
            return {};
        }
        QStringList names{pressAction()};
        if (state().checkable) {
            names.push_back(toggleAction());
        }
        return names;
    }
    // The handlers in QML (`Accessible.onPressAction`) refuse while the
    // control is disabled.
    void doAction(const QString &name) override {
        QObject *accessible = accessibleOf(item());
        if (accessible == nullptr) {
            return;
        }
        if (name == pressAction()) {
            QMetaObject::invokeMethod(accessible, "pressAction");
        } else if (name == toggleAction()) {
            QMetaObject::invokeMethod(accessible, "toggleAction");
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The items below that are in the tree, as Qt finds them: an item out of
    // it lends its own.
    QList<QQuickItem *> children() const {
        QList<QQuickItem *> found;
        collect(item(), found);
        return found;
    }
    static void collect(const QQuickItem *under, QList<QQuickItem *> &found) {
        for (QQuickItem *child : under->childItems()) {
            if (inTree(child)) {
                found.push_back(child);
            } else {
                collect(child, found);
            }
        }
    }
};

QAccessibleInterface *accessibleControlFactory(const QString &, QObject *object) {
    auto *item = qobject_cast<QQuickItem *>(object);
    // As with Qt's own reading, an item QML gave no `Accessible` has none.
    if (item == nullptr || accessibleOf(item) == nullptr ||
        !(object->inherits("QQuickAbstractButton") || isDialogContent(object))) {
        return nullptr;
    }
    return new AccessibleControl(item);
}

} // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kinu

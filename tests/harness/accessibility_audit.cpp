/*
 * Compares what a Qt Quick window draws with what its accessibility tree tells a screen reader,
 * and returns each mismatch as a line of text. The audit first walks the accessible tree, keeping
 * its nodes in reading order and a map from item to node. It then makes three passes: the nodes
 * against the drawn items, the drawn items against their nodes, and the reading order against the
 * positions on screen. An open dialog narrows all three passes to what lies inside it. The
 * remaining functions list or print the same tree without judging it, and an empty fault list
 * means no mismatch was found.
 */
#include "accessibility_audit.h"

#include "ui_driver.h"

#include <QtCore/QHash>
#include <QtCore/QMetaEnum>
#include <QtGui/QAccessible>
#include <QtGui/QTextDocumentFragment>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <cmath>
#include <functional>

namespace kinu::testing {
namespace {

// The deepest the walks go; the module's trees are far shallower.
constexpr int kMaxDepth = 80;
// Items this close above or below one another still share a row.
constexpr int kRowGap = 8;

// Parents are visited before their children, siblings in childItems() order. Depths 0 to 80 are
// visited and anything deeper is dropped silently, so a tree beyond the limit loses checks rather
// than failing.
void walkItems(QQuickItem *item, const std::function<void(QQuickItem *)> &visit, int depth = 0) {
    if (item == nullptr || depth > kMaxDepth) {
        return;
    }
    visit(item);
    // The list is taken after the visit and held by value, so the loop does not depend on the
    // item's own child list staying the same.
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        walkItems(child, visit, depth + 1);
    }
}

// Together with isControlRole this decides which nodes count as spoken. A role in neither list,
// such as a dialog or a plain container, is still walked through but is not collected or checked
// for a name.
bool isTextRole(QAccessible::Role role) {
    return role == QAccessible::Heading || role == QAccessible::StaticText ||
           role == QAccessible::AlertMessage || role == QAccessible::Indicator ||
           role == QAccessible::ProgressBar || role == QAccessible::Graphic;
}

QString roleName(QAccessible::Role role) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    // valueToKey gives null for a value without an enumerator, such as a role in the user range;
    // the number is printed then.
    const char *key = roles.valueToKey(role);
    return key != nullptr ? QString::fromLatin1(key) : QString::number(role);
}

// Shown at all: visible with its ancestors, and not faded to nothing.
bool drawn(const QQuickItem *item) {
    // isVisible() already takes hidden ancestors into account, but opacity() is the item's own, so
    // the opacities are multiplied up the parent chain. Half inside half gives 0.25 and counts as
    // drawn; 0.01 inside 0.05 gives 0.0005 and does not.
    if (!item->isVisible()) {
        return false;
    }
    qreal opacity = 1;
    for (const QQuickItem *i = item; i != nullptr; i = i->parentItem()) {
        opacity *= i->opacity();
    }
    return opacity > 0.001;
}

// What an item shows as text, as a reader hears it: its letters and digits,
// markup gone, case ignored.
QString plain(const QString &text) {
    // Both sides of a comparison must pass through here before they are matched. "/100" becomes
    // "100" and "72 of 100" becomes "72of100", which contains it. A text made only of symbols
    // becomes empty, and the caller has to treat that as nothing to hear.
    QString shown = text;
    if (shown.contains(QLatin1Char('<'))) {
        shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
    }
    // Punctuation and spacing are not heard: "72 of 100" says "/100".
    QString heard;
    for (const QChar c : shown) {
        if (c.isLetterOrNumber()) {
            heard.push_back(c.toCaseFolded());
        }
    }
    return heard;
}

// The object name comes first because it leads straight to the QML; then the shown text in quotes,
// and last the class name, so the result is not empty even for a bare shape.
QString describe(const QQuickItem *item) {
    if (!item->objectName().isEmpty()) {
        return item->objectName();
    }
    const QString text = UiDriver::textOf(item);
    if (!text.isEmpty()) {
        return QLatin1Char('"') + text.simplified() + QLatin1Char('"');
    }
    return QString::fromLatin1(item->metaObject()->className());
}

QString at(const QRect &r) {
    return QStringLiteral(" at (%1, %2 %3x%4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// An unnamed node falls back to the description of its item, so a fault about a missing name still
// tells which item is meant. Without an item the empty quotes remain.
QString describe(QAccessibleInterface *node) {
    auto *item = qobject_cast<QQuickItem *>(node->object());
    const QString name = node->text(QAccessible::Name).simplified();
    return roleName(node->role()) + QLatin1Char(' ') +
           (name.isEmpty() && item != nullptr ? describe(item)
                                              : QLatin1Char('"') + name + QLatin1Char('"'));
}

// The dialog drawn over everything else, if one is open: the topmost popup
// shown in the window's overlay.
QQuickItem *openDialog(QQuickWindow *window) {
    // Only popup items directly in the overlay are compared. With equal z the later sibling wins,
    // hence >=, because Qt Quick paints later siblings on top. Null means no dialog is open, which
    // within() takes as no limit.
    QQuickItem *top = nullptr;
    for (QQuickItem *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay")) {
            continue;
        }
        for (QQuickItem *child : layer->childItems()) {
            if (child->inherits("QQuickPopupItem") && drawn(child) &&
                (top == nullptr || child->z() >= top->z())) {
                top = child;
            }
        }
    }
    return top;
}

// A shape that shows that something is on its way: a running busy
// indicator or a shimmering placeholder block.
bool isLoadingSign(const QQuickItem *item) {
    if (item->inherits("QQuickBusyIndicator")) {
        return item->property("running").toBool();
    }
    // A component defined in QML gets a generated class name with a suffix after "_QMLTYPE", so
    // only the start of the name can be matched. Renaming the component would make this test stop
    // matching without an error.
    return QString::fromLatin1(item->metaObject()->className())
               .startsWith(QLatin1String("ShimmerBlock_QMLTYPE")) &&
           item->property("shimmering").toBool();
}

// Whether `item` is laid out left to right whatever the page's direction: it
// lies in a group that turns mirroring off (`LayoutMirroring.enabled: false`,
// as a player's transport controls do). The attached object is a child of the
// item it is set on.
bool keptLeftToRight(const QQuickItem *item) {
    // The search goes outwards from the item and the nearest attached object decides, even if one
    // further out says otherwise. Where none is found, the item follows the page's direction.
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        for (const QObject *child : at->children()) {
            if (QByteArray(child->metaObject()->className()).contains("LayoutMirroringAttached")) {
                return !child->property("enabled").toBool();
            }
        }
    }
    return false;
}

// A null scope accepts any item. The scope itself is tested separately because isAncestorOf() is
// false for the item it is called on.
bool within(const QQuickItem *item, const QQuickItem *scope) {
    return scope == nullptr || item == scope || scope->isAncestorOf(item);
}

// What an item is by its class, independent of the role it reports; roleMisfit compares the two.
// Focusable is the rest that the Tab key can reach, and None is left out of the control checks.
enum class ControlKind { None, Button, Slider, ComboBox, Field, Focusable };

// The order of the tests matters: buttons, sliders and fields can take Tab focus too, so the
// general focus test has to come last or it would claim them and loosen the role check.
ControlKind kindOf(const QQuickItem *item) {
    if (item->inherits("QQuickAbstractButton")) {
        return ControlKind::Button;
    }
    if (item->inherits("QQuickSlider") || item->inherits("QQuickRangeSlider")) {
        return ControlKind::Slider;
    }
    if (item->inherits("QQuickComboBox")) {
        return ControlKind::ComboBox;
    }
    // A read-only input is no text field here. It falls through to the focus test and counts as a
    // control only if Tab can reach it.
    if ((item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
        !item->property("readOnly").toBool()) {
        return ControlKind::Field;
    }
    if (item->activeFocusOnTab() && !item->inherits("QQuickPopupItem")) {
        return ControlKind::Focusable;
    }
    return ControlKind::None;
}

// Why a control's role does not fit what it is, or nothing when it does.
QString roleMisfit(const QQuickItem *item, ControlKind kind, QAccessibleInterface *node) {
    // The role has to match the kind, with some room: a plain button may also read as a link, a
    // tab or a menu item, and a focusable item as any control role or a dialog.
    const QAccessible::Role role = node->role();
    switch (kind) {
    case ControlKind::Button:
        if (item->property("checkable").toBool()) {
            if (role != QAccessible::CheckBox && role != QAccessible::RadioButton &&
                role != QAccessible::Button) {
                return QStringLiteral("a checkable button read as ") + roleName(role);
            }
            // The plain button role is allowed for a checkable button, so this flag is what tells
            // a listener that it can be switched at all.
            if (!node->state().checkable) {
                return QStringLiteral("a checkable button not reported checkable");
            }
        } else if (role != QAccessible::Button && role != QAccessible::Link &&
                   role != QAccessible::PageTab && role != QAccessible::MenuItem &&
                   role != QAccessible::CheckBox && role != QAccessible::RadioButton) {
            return QStringLiteral("a button read as ") + roleName(role);
        }
        return {};
    case ControlKind::Slider:
        return role == QAccessible::Slider ? QString()
                                           : QStringLiteral("a slider read as ") + roleName(role);
    case ControlKind::ComboBox:
        return role == QAccessible::ComboBox
                   ? QString()
                   : QStringLiteral("a drop-down read as ") + roleName(role);
    case ControlKind::Field:
        return role == QAccessible::EditableText
                   ? QString()
                   : QStringLiteral("a text field read as ") + roleName(role);
    case ControlKind::Focusable:
        return isControlRole(role) || role == QAccessible::Dialog
                   ? QString()
                   : QStringLiteral("a focusable item read as ") + roleName(role);
    case ControlKind::None:
        break;
    }
    return {};
}

// Why the states a control reports are not the ones it draws, or nothing.
QString stateMisfit(const QQuickItem *item, ControlKind kind, QAccessibleInterface *node) {
    const QAccessible::State state = node->state();
    // State fields are single bits, so they are turned into bool before being compared with the
    // property.
    if (kind == ControlKind::Button && item->property("checkable").toBool() &&
        bool(state.checked) != item->property("checked").toBool()) {
        return item->property("checked").toBool() ? QStringLiteral("checked, not reported so")
                                                  : QStringLiteral("reported checked, is not");
    }
    if (kind == ControlKind::Slider) {
        QAccessibleValueInterface *value = node->valueInterface();
        if (value == nullptr) {
            return QStringLiteral("a slider with no value");
        }
        const double low = value->minimumValue().toDouble();
        const double high = value->maximumValue().toDouble();
        const double current = value->currentValue().toDouble();
        // A range slider has two handles and no single "value" property. The variant is then
        // invalid and only the reported range is checked.
        const QVariant drawnValue = item->property("value");
        // Written as !(low < high) so that an empty range and a limit that is not a number both
        // fail. The tolerance absorbs rounding: 40 against 40.0000001 passes, 40 against 40.5 is
        // reported.
        if (!(low < high) || current < low || current > high ||
            (drawnValue.isValid() && std::abs(drawnValue.toDouble() - current) > 1e-6)) {
            return QStringLiteral("a slider reporting %1 in %2..%3, drawn at %4")
                .arg(current)
                .arg(low)
                .arg(high)
                .arg(drawnValue.toDouble());
        }
    }
    return {};
}

} // namespace

void walkTree(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit,
              int depth) {
    // child(i) may return null, and so may the query for the root; both end here, so callers need
    // no check of their own.
    if (node == nullptr || depth > kMaxDepth) {
        return;
    }
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        walkTree(node->child(i), visit, depth + 1);
    }
}

// Besides choosing what is spoken, this marks the controls that end the search for a text's
// nearest speaker in accessibilityFaults. Adding a role here therefore also narrows that search.
bool isControlRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// The result is in reading order, which the last pass of accessibilityFaults relies on. An
// invisible node is left out but its children are still visited, and nodes with an empty name are
// kept. Each entry holds the raw node pointer, so it is usable only while the item behind it
// lives.
QList<SpokenNode> spokenNodes(QAccessibleInterface *root) {
    QList<SpokenNode> nodes;
    walkTree(root, [&](QAccessibleInterface *node) {
        const QAccessible::Role role = node->role();
        if ((isControlRole(role) || isTextRole(role)) && !node->state().invisible) {
            nodes.push_back({node, node->text(QAccessible::Name), node->rect()});
        }
    });
    return nodes;
}

QList<SpokenNode> spokenNodes(QQuickWindow *window) {
    return spokenNodes(QAccessible::queryAccessibleInterface(window));
}

// Dialogs are gathered separately because their role is neither a control nor a text role, so
// spokenNodes passes over them.
QList<SpokenNode> dialogNodes(QQuickWindow *window) {
    QList<SpokenNode> nodes;
    walkTree(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::Dialog && !node->state().invisible) {
            nodes.push_back({node, node->text(QAccessible::Name), node->rect()});
        }
    });
    return nodes;
}

QString accessibilityTree(QQuickWindow *window) {
    QString tree;
    // A std::function, since the lambda has to call itself through a captured reference.
    const std::function<void(QAccessibleInterface *, int)> dump = [&](QAccessibleInterface *node,
                                                                      int depth) {
        if (node == nullptr || depth > kMaxDepth) {
            return;
        }
        auto *item = qobject_cast<QQuickItem *>(node->object());
        // Two spaces for each level: a node at depth 3 starts after six spaces.
        tree += QString(2 * depth, QLatin1Char(' ')) + describe(node);
        const QString description = node->text(QAccessible::Description).simplified();
        if (!description.isEmpty()) {
            tree += QStringLiteral(" (") + description + QLatin1Char(')');
        }
        tree += at(node->rect());
        if (node->state().invisible) {
            tree += QStringLiteral(" invisible");
        }
        // "unchecked" is printed only for checkable nodes, so a line with neither word means the
        // node cannot be checked.
        if (node->state().checkable) {
            tree +=
                node->state().checked ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        }
        if (node->state().disabled) {
            tree += QStringLiteral(" disabled");
        }
        if (item != nullptr) {
            tree += QLatin1Char(' ') + describe(item);
        }
        tree += QLatin1Char('\n');
        for (int i = 0; i < node->childCount(); ++i) {
            dump(node->child(i), depth + 1);
        }
    };
    dump(QAccessible::queryAccessibleInterface(window), 0);
    return tree;
}

// Raw node and item pointers are kept across all passes, so the window's items must not be created
// or destroyed meanwhile. The mirrored flag affects only the reading order; the other checks are
// the same in both directions.
QStringList accessibilityFaults(QQuickWindow *window, bool mirrored) {
    QStringList faults;
    const UiDriver ui(window);
    QQuickItem *dialog = openDialog(window);

    // The tree as read, and each item's node in it.
    QList<QAccessibleInterface *> order;
    // Looking up an item without a node gives null, which the later passes use as "not in the
    // tree". If two nodes shared an item, the later one would replace the earlier.
    QHash<const QQuickItem *, QAccessibleInterface *> nodeOf;
    walkTree(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *node) {
        order.push_back(node);
        if (auto *item = qobject_cast<QQuickItem *>(node->object())) {
            nodeOf.insert(item, node);
        }
    });

    // What the tree holds: only what is drawn, only inside an open dialog.
    for (QAccessibleInterface *node : order) {
        auto *item = qobject_cast<QQuickItem *>(node->object());
        const QAccessible::Role role = node->role();
        // The window's own node has no item, and container roles are not read out by themselves,
        // so neither is judged here.
        if (item == nullptr || !(isControlRole(role) || isTextRole(role)) ||
            node->state().invisible) {
            continue;
        }
        // The chain stops at the first match, so a node yields at most one fault in this pass.
        if (!drawn(item)) {
            faults.push_back(QStringLiteral("reported though not drawn: ") + describe(node));
        } else if (!within(item, dialog)) {
            faults.push_back(QStringLiteral("in reach beneath the dialog: ") + describe(node));
        } else if (node->text(QAccessible::Name).trimmed().isEmpty() &&
                   kindOf(item) == ControlKind::None && !isLoadingSign(item)) {
            // Controls and loading signs are looked at with what is drawn.
            faults.push_back(QStringLiteral("no name: ") + describe(node));
        }
    }

    // What is drawn: each text heard, each control named, fitting and true.
    walkItems(window->contentItem(), [&](QQuickItem *item) {
        // Returning ends the visit to this item only; the walk still goes on to its children.
        if (!within(item, dialog) || !drawn(item) || !ui.isOnScreen(item)) {
            return;
        }
        if (item->inherits("QQuickText")) {
            const QString text = plain(UiDriver::textOf(item));
            if (text.isEmpty()) {
                return;
            }
            // Containment rather than equality, because one name often covers several texts: a
            // button named "Start, 3 min" speaks for a "Start" and a "3 min" drawn inside it.
            const auto says = [&](QAccessibleInterface *node) {
                return node != nullptr && !node->state().invisible &&
                       (plain(node->text(QAccessible::Name)).contains(text) ||
                        plain(node->text(QAccessible::Description)).contains(text));
            };
            // Starts at the text itself and goes up, so a label inside a button is covered by the
            // button's name. The role of the ancestor does not matter here, unlike in the search
            // below.
            for (const QQuickItem *i = item; i != nullptr; i = i->parentItem()) {
                if (says(nodeOf.value(i))) {
                    return;
                }
            }
            // Else what is nearest to it may say it: the exposed items of the
            // groups around it, up to the smallest that holds a control (a
            // card's button, a row's check box, the score beside its scale).
            for (const QQuickItem *group = item->parentItem(); group != nullptr;
                 group = group->parentItem()) {
                // All nodes of the group are looked at before the search stops, so a control found
                // first does not hide a matching neighbour. A drawn "72" beside a slider named "72
                // of 100" is accepted in their common group.
                bool holdsControls = false;
                for (QAccessibleInterface *node : order) {
                    auto *near = qobject_cast<QQuickItem *>(node->object());
                    if (near == nullptr || node->state().invisible || !group->isAncestorOf(near)) {
                        continue;
                    }
                    holdsControls = holdsControls || isControlRole(node->role());
                    if ((isControlRole(node->role()) || isTextRole(node->role())) && says(node)) {
                        return;
                    }
                }
                // Going further out would let the same words elsewhere on the page excuse a text
                // that is silent where it stands.
                if (holdsControls) {
                    break;
                }
            }
            faults.push_back(QStringLiteral("text not exposed: ") + describe(item));
            return;
        }
        if (isLoadingSign(item)) {
            // The sign or an ancestor must be exposed with a text role and a name. A named button
            // around it is not enough, as that names an action and not the wait.
            for (const QQuickItem *i = item; i != nullptr; i = i->parentItem()) {
                QAccessibleInterface *node = nodeOf.value(i);
                if (node != nullptr && !node->state().invisible && isTextRole(node->role()) &&
                    !node->text(QAccessible::Name).trimmed().isEmpty()) {
                    return;
                }
            }
            faults.push_back(QStringLiteral("loading, and not said: ") + describe(item));
            return;
        }
        const ControlKind kind = kindOf(item);
        if (kind == ControlKind::None) {
            return;
        }
        QAccessibleInterface *node = nodeOf.value(item);
        // Without a visible node there is no name, role or state to compare, so this fault stands
        // alone. The checks after it do not return, and one control may collect several faults.
        if (node == nullptr || node->state().invisible) {
            faults.push_back(QStringLiteral("control not in the tree: ") + describe(item));
            return;
        }
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            faults.push_back(QStringLiteral("control without a name: ") + describe(item));
        }
        // isEnabled() includes disabled ancestors, so a control greyed out through its group must
        // be reported disabled too. Reported disabled while enabled compares true with false and
        // is a fault; both disabled compares true with true and is not.
        if (bool(node->state().disabled) != !item->isEnabled()) {
            faults.push_back((item->isEnabled() ? QStringLiteral("reported disabled, is not: ")
                                                : QStringLiteral("greyed out, not reported so: ")) +
                             describe(node));
        }
        for (const QString &misfit :
             {roleMisfit(item, kind, node), stateMisfit(item, kind, node)}) {
            if (!misfit.isEmpty()) {
                faults.push_back(misfit + QStringLiteral(": ") + describe(node));
            }
        }
    });

    // The reading order against the drawn one, over what lies on screen.
    const SpokenNode *previous = nullptr;
    // The list is kept in a const local because "previous" points into it; it must outlive the
    // loop and not be rebuilt during it.
    const QList<SpokenNode> spoken = spokenNodes(window);
    for (const SpokenNode &now : spoken) {
        auto *item = qobject_cast<QQuickItem *>(now.node->object());
        // Skipped nodes leave "previous" as it was, so the next one kept is compared with the last
        // one that was on screen.
        if (item == nullptr || now.rect.isEmpty() || !drawn(item) || !ui.isOnScreen(item) ||
            !within(item, dialog)) {
            continue;
        }
        if (previous != nullptr) {
            const QRect &r = now.rect;
            // QRect::bottom() is top + height - 1. With the previous node at y 0 and 20 high, the
            // limit is 19 + 8 = 27: a node starting at 26 shares the row, one starting at 27 is in
            // the next.
            const QRect &p = previous->rect;
            // One row: their heights overlap, or nearly meet (a label over a
            // count-down, centred beside a button).
            const bool sameRow = r.top() < p.bottom() + kRowGap && p.top() < r.bottom() + kRowGap;
            auto *earlier = qobject_cast<QQuickItem *>(previous->node->object());
            // A row is judged right to left only if neither neighbour sits in a group kept left to
            // right; one such item is enough to fall back to the plain order.
            const bool rowMirrored =
                mirrored && !keptLeftToRight(item) && !keptLeftToRight(earlier);
            // In a row, only a node wholly on the wrong side counts, so overlapping ones pass:
            // read after a node at x 100, one at x 0 and 100 wide ends at 99 and is reported. In
            // different rows the tops decide, so a node at y 40 read after one at y 200 is
            // reported.
            const bool before = sameRow
                                    ? (rowMirrored ? r.left() >= p.right() : r.right() <= p.left())
                                    : r.top() < p.top();
            if (before) {
                faults.push_back(QStringLiteral("read after what is drawn after it: ") +
                                 describe(previous->node) + at(p) + QStringLiteral(" < ") +
                                 describe(now.node) + at(r));
            }
        }
        // Moves on even after a fault, so only neighbours are compared and a single misplaced node
        // is not reported again against everything that follows it.
        previous = &now;
    }
    return faults;
}

} // namespace kinu::testing

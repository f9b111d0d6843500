#pragma once

#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtGui/QAccessible>

#include <functional>

class QQuickWindow;

namespace kinu::testing {

// Calls `visit` on `node` and everything below it in the accessibility tree,
// parents first.
void walkTree(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit,
              int depth = 0);

// Whether a node of `role` is a control a user acts on (a button, a check
// box, a slider, a drop-down, a field, a link, a tab, a menu entry).
bool isControlRole(QAccessible::Role role);

// One node of the tree an assistive technology reads, in the order it reads
// them, with what it announces.
struct SpokenNode {
    QAccessibleInterface *node;
    QString name;
    QRect rect;
};

// Looks over what a screen reader meets in a window, through the
// accessibility interfaces Qt exposes, for what a user who cannot see the
// screen misses or is misled by:
// - a text drawn on screen that reaches no one: neither exposed itself nor
//   part of the name or description of an exposed item around it;
// - a control (a button, a slider, a drop-down, a text field, anything the
//   Tab key reaches) that is not in the tree, has no name, has a role that
//   does not fit it (a checkable button that is neither a check box nor a
//   radio button), or reports a checked or disabled state it does not draw;
// - a text or control in the tree that is not drawn (hidden, or faded to
//   nothing) but not reported invisible;
// - with a dialog open, anything outside it in reach;
// - the reading order leaving the drawn one: an item read after one drawn
//   below it on another row, or, on one row, after one drawn after it (to its
//   right, or to its left when `mirrored`, outside a group that keeps its
//   own left-to-right order, as a player's transport controls do).
// Returns one line per fault, naming the items by objectName or text; empty
// when there is none.
QStringList accessibilityFaults(QQuickWindow *window, bool mirrored = false);

// The headings, texts and controls a screen reader reads in the window, in
// its order, bar those reported invisible.
QList<SpokenNode> spokenNodes(QQuickWindow *window);

// The same under `root` alone (a dialog's node).
QList<SpokenNode> spokenNodes(QAccessibleInterface *root);

// The dialogs a screen reader finds in the window, bar those reported
// invisible.
QList<SpokenNode> dialogNodes(QQuickWindow *window);

// The whole tree as a screen reader meets it, one node a line, indented by
// depth: role, name, description, where it lies and its item; for a failing
// test's output.
QString accessibilityTree(QQuickWindow *window);

} // namespace kinu::testing

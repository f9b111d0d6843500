#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QQuickItem;
class QQuickWindow;

namespace kinu::testing {

// Looks at what a window draws the way a reviewer of a translated or enlarged
// page does, and lists what is wrong, one line per fault naming the item:
//
// - a text whose painted text is wider (or taller) than its box while it does
//   not elide, or which runs past the window or a clipping ancestor sideways
//   (outside a list that scrolls sideways);
// - two texts or controls (buttons, sliders, fields, drop-downs) that overlap
//   while neither holds the other: one reaches over the other's edge (a text
//   drawn wholly inside a control sits on it, as a label does).
//
// Only what is on screen counts: visible, not transparent, inside the window
// and every clipping ancestor; a list's rows scrolled out of view are not
// looked at. With a popup open, its content is checked and the page beneath
// it is not (the popup covers it by design). An empty list means the layout
// holds.
QStringList layoutProblems(QQuickWindow *window);

// The same check below one item only.
QStringList layoutProblems(QQuickItem *root);

} // namespace kinu::testing

#pragma once

#include <QtCore/QRectF>
#include <QtCore/QStringList>

#include <optional>

class QQuickItem;
class QQuickWindow;

namespace kinu::testing {

// Looks over what a window draws for the layout faults a user sees at once,
// on a screen of another size, in a longer language or at a larger text
// size. One line per fault, naming the items by objectName or text, and
// starting with its kind:
//
// - "outside: " a control outside the window that no scrolling brings into
//   it;
// - "clipped: " a text whose painted text is wider (or taller) than its box
//   while it does not elide;
// - "cut off: " a text that runs past the window or a clipping ancestor
//   sideways (outside a list that scrolls sideways);
// - "overlap: " two controls, two texts, or a text and a control drawn over
//   each other where scrolling cannot part them. A text or control drawn
//   wholly inside a control and above it sits on it (a title on its tile's
//   header, a button on a card); a label inside its own button is part of it.
//
// Only what is on screen counts: visible, not transparent, inside the window
// and every clipping ancestor; a list's rows scrolled out of view are not
// looked at. With a popup open only the popup layer is looked at, as it
// covers the page. An empty list means the layout holds.
QStringList layoutFaults(QQuickWindow *window);

// The same audit below one item only.
QStringList layoutFaults(QQuickItem *root);

// The audit under the name the language and appearance walks call it by.
inline QStringList layoutProblems(QQuickWindow *window) {
    return layoutFaults(window);
}
inline QStringList layoutProblems(QQuickItem *root) {
    return layoutFaults(root);
}

// The pictures drawn coarser than the screen or out of shape: a nine-patch
// (a drop shadow) whose corners, at the window's device pixel ratio, need
// more pixels than its picture has, or a picture of the shape's own size
// with fewer pixels than it covers on the screen. One line per picture.
QStringList coarsePictures(QQuickWindow *window);

// Whether scrolling can bring all of `item` into its window: each scrolling
// ancestor holds it within its content, and the outermost part that does not
// scroll lies inside the window.
bool reachableByScrolling(const QQuickItem *item);

// The part of `item` its window draws: inside the window and every clipping
// ancestor; none when nothing of it is drawn.
std::optional<QRectF> drawnPart(const QQuickItem *item);

// Whether two items are drawn without covering each other (an overlap of a
// rounding pixel or two aside).
bool drawnApart(const QQuickItem *a, const QQuickItem *b);

} // namespace kinu::testing

#pragma once

#include <QtCore/QRectF>
#include <QtCore/QStringList>

#include <optional>

class QQuickItem;
class QQuickWindow;

namespace kinu::testing {

// Looks over what a window shows for the layout faults a user sees at once on
// a screen of another size: a control outside the window that no scrolling
// brings into it, a control drawn under another control, a text drawn over
// another text. With a popup open only the popup layer is looked at, as it
// covers the page. Returns one line per fault (empty when there is none),
// naming the items by objectName or text.
QStringList layoutFaults(QQuickWindow *window);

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

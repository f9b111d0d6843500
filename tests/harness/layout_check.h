#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>

class QQuickItem;

namespace kinu::testing {

class UiDriver;

// A text on screen that does not fit its box, or two that cover each other.
struct LayoutFault {
    QString what; // "clipped" or "overlaps"
    QString text;
    QString other; // the other text of an overlap
    QRectF box;
};

// The layout faults of what is on screen below `root` (the whole window when
// null): a text that does not elide and whose glyphs take more room than its
// box (or than the window's width), and two texts whose visible glyph boxes
// cross. Parts scrolled out of a clipping view count as not drawn.
QList<LayoutFault> layoutFaults(const UiDriver &ui, QQuickItem *root = nullptr);

// The faults as lines for a test's failure message.
QString describe(const QList<LayoutFault> &faults);

} // namespace kinu::testing

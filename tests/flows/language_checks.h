#pragma once

// What a page drawn in a pseudo-locale shows wrong beyond its layout, one
// line per fault naming the item (an empty list when there is none).

#include <QtCore/QHash>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QQuickWindow;

namespace kinu::testing {

// The drawn texts with letters that are neither the pseudo-locale's (which
// brackets each of the module's texts) nor the demo backend's: a text of the
// module's own that does not go through the translation system.
QStringList untranslatedTexts(QQuickWindow *window);

// The drawn timers and numbers (texts of digits and their separators only)
// whose digits are not laid out left to right.
QStringList reversedNumbers(QQuickWindow *window);

// The back and next arrows drawn pointing the way they do left to right.
QStringList unturnedArrows(QQuickWindow *window);

// Where each named item is drawn, by objectName (names the window holds once).
// A picture's spinner is left out: which pictures still load differs from one
// opening of a page to the next, so one spinner may stand for another.
QHash<QString, QRectF> namedBoxes(QQuickWindow *window);

// The named items that keep their side of the window: drawn clearly left or
// right of the middle left to right, and not on the other side right to
// left. Items about the middle are not looked at, nor those named in
// `staying` (what keeps its place by design).
QStringList unmirroredItems(const QHash<QString, QRectF> &leftToRight,
                            const QHash<QString, QRectF> &rightToLeft, qreal windowWidth,
                            const QStringList &staying = {});

} // namespace kinu::testing

#pragma once

#include "event_loop.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QString>

#include <chrono>
#include <functional>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace kinu::testing {

// Drives a Qt Quick window the way a user does: finds what is on screen by
// objectName or by its text, taps it, waits for things to appear or go, and
// takes screenshots.
//
// "On screen" means visible (the item and all its ancestors), with an
// effective opacity above zero, and at least partly inside the window and
// inside every clipping ancestor. Popups are searched first, as they are drawn
// above the page; then the page in tree order.
class UiDriver {
public:
    explicit UiDriver(QQuickWindow *window);

    QQuickWindow *window() const { return m_window; }

    // The first item on screen whose objectName or `text` equals the given text.
    QQuickItem *find(const QString &objectNameOrText) const;
    QList<QQuickItem *> findAll(const QString &objectNameOrText) const;
    QQuickItem *findByObjectName(const QString &objectName) const;
    QQuickItem *findByText(const QString &text) const;

    // The item's `text` property, or the empty text when it has none.
    static QString textOf(const QQuickItem *item);
    bool isOnScreen(const QQuickItem *item) const;

    // Waits (5 s by default) for the item to be on screen and enabled, then
    // clicks the middle of its visible part. False when it never was.
    bool tap(const QString &objectNameOrText,
             std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool tap(QQuickItem *item, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The same wait, then two quick taps that the platform reports as a double click.
    bool doubleTap(const QString &objectNameOrText,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The wait of tap alone: the item once it can take a tap, or none.
    QQuickItem *waitForTappable(const QString &objectNameOrText,
                                std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The press and release of tap alone, at once and without retrying (for
    // timing a tap); false when the item is not on screen or nothing took it.
    bool tapNow(QQuickItem *item);

    // The tests' own wait (`waitUntil`), offered beside the driver's other waits.
    bool waitFor(const std::function<bool()> &condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        return waitUntil(condition, timeout);
    }
    bool waitForItem(const QString &objectNameOrText,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool waitForGone(const QString &objectNameOrText,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Asks for a frame and waits until one has been drawn; false when none
    // came in time.
    bool waitForFrame(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Saves what the window shows as a PNG, creating the folder if needed.
    bool screenshot(const QString &path) const;

    // A finger drag from the middle of the item by `delta` (press, a few moves,
    // release), fast enough for a list to fling.
    void fling(QQuickItem *item, QPointF delta);

private:
    enum class Match { ObjectName, Text, Either };

    QList<QQuickItem *> collect(const QString &key, Match match, bool firstOnly) const;
    std::optional<QRectF> visiblePart(const QQuickItem *item) const;
    bool click(QQuickItem *item, bool twice = false);
    // Presses at `point`, holds, releases; the item that took the press.
    QQuickItem *pressAndRelease(QPoint point);
    // Waits until the item's visible part stays where it is from one frame
    // to the next (layout done, transitions over), no stack view around it
    // is busy with a transition and no flickable around it is moving (either
    // would take the press). False when that never happens.
    bool holdsStill(QQuickItem *item, std::chrono::milliseconds timeout);

    QPointer<QQuickWindow> m_window;
};

} // namespace kinu::testing

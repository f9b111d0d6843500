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

class QPointingDevice;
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
//
// Taps, drags and flings come from the mouse or, as on a phone, from a finger
// on a touch screen (setPointer).
class UiDriver {
public:
    enum class Pointer { Mouse, Touch };

    explicit UiDriver(QQuickWindow *window);

    void setPointer(Pointer pointer) { m_pointer = pointer; }
    Pointer pointer() const { return m_pointer; }
    // The touch screen the finger's events come from, made once per process.
    static QPointingDevice *touchScreen();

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
    // A press at `from` (window coordinates), `steps` moves a frame apart on
    // the straight line to `to`, and the release there.
    void drag(QPointF from, QPointF to, int steps = 8);
    // A press and release at `point` at once, with no wait for anything to
    // settle; the item that took the press, or none.
    QQuickItem *tapAt(QPointF point);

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

    // The pointer's press, move and release at a point of the window.
    void press(QPoint point);
    void moveTo(QPoint point);
    // The mouse's release comes `mouseDelayMs` after its last event (-1: at once).
    void release(QPoint point, int mouseDelayMs = -1);

    QPointer<QQuickWindow> m_window;
    Pointer m_pointer = Pointer::Mouse;
};

} // namespace kinu::testing

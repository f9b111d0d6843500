#include "ui_driver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtGui/QPointingDevice>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <functional>

namespace kinu::testing {

namespace {

using namespace std::chrono_literals;

constexpr auto pressDuration = 30ms;

// Waits while events keep running, unlike a plain sleep. Handlers can delete items during it, so
// pointers must be checked again afterwards.
void spin(std::chrono::milliseconds duration) {
    QDeadlineTimer deadline(duration);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// The whole string must be equal, including its case. With both flags set, either match is enough.
bool matches(const QQuickItem *item, const QString &key, bool byName, bool byText) {
    return (byName && item->objectName() == key) || (byText && UiDriver::textOf(item) == key);
}

// An item's own opacity does not include its parents', so the values are multiplied up the tree:
// 0.5 inside 0.5 gives 0.25, and a single 0 hides everything below it.
qreal effectiveOpacity(const QQuickItem *item) {
    qreal opacity = 1.0;
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        opacity *= at->opacity();
    }
    return opacity;
}

// A stack view takes no input while it runs a transition, and a moving
// flickable (a fling, a rebound, a scroll to a place) takes a press to stop
// itself: a press there would not reach the item.
bool inBusyContainer(const QQuickItem *item) {
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        // The types are compared by class name, which spares including Qt's private headers.
        if ((at->inherits("QQuickStackView") && at->property("busy").toBool()) ||
            (at->inherits("QQuickFlickable") && at->property("moving").toBool())) {
            return true;
        }
    }
    return false;
}

bool isOverlay(const QQuickItem *item) {
    // Popups put their content below this item, which is how collect() tells them from the page.
    return item->inherits("QQuickOverlay");
}

// The item a grabber stands for: the item itself, or the item a pointer
// handler belongs to.
QQuickItem *itemOf(QObject *grabber) {
    if (auto *item = qobject_cast<QQuickItem *>(grabber)) {
        return item;
    }
    return grabber != nullptr ? qobject_cast<QQuickItem *>(grabber->parent()) : nullptr;
}

constexpr auto frameTime = 16ms;

} // namespace

UiDriver::UiDriver(QQuickWindow *window)
    : m_window(window) {}

QPointingDevice *UiDriver::touchScreen() {
    static QPointingDevice *device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

void UiDriver::press(QPoint point) {
    if (m_pointer == Pointer::Touch) {
        QTest::touchEvent(m_window, touchScreen()).press(0, point, m_window);
    } else {
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, point);
    }
}

void UiDriver::moveTo(QPoint point) {
    if (m_pointer == Pointer::Touch) {
        QTest::touchEvent(m_window, touchScreen()).move(0, point, m_window);
    } else {
        QTest::mouseMove(m_window, point, int(frameTime.count()));
    }
}

void UiDriver::release(QPoint point, int mouseDelayMs) {
    if (m_pointer == Pointer::Touch) {
        QTest::touchEvent(m_window, touchScreen()).release(0, point, m_window);
    } else {
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, point, mouseDelayMs);
    }
}

QString UiDriver::textOf(const QQuickItem *item) {
    if (item == nullptr) {
        return {};
    }
    // Items without a text property give an invalid variant. It becomes an empty string, as does a
    // text property of another type.
    const QVariant text = item->property("text");
    return text.typeId() == QMetaType::QString ? text.toString() : QString();
}

// Cuts the item's rectangle with the window and with each clipping ancestor, all in scene
// coordinates. A 20-pixel-high clipping parent at y 750 leaves nothing of a child at y 40 inside
// it, since 790 is below 770. The item must not be null.
std::optional<QRectF> UiDriver::visiblePart(const QQuickItem *item) const {
    QRectF area(QPointF(0, 0), m_window->size());
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip()) {
            area &= at->mapRectToScene(at->boundingRect());
        }
    }
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    if (rect.isEmpty()) {
        // An item without area counts where it lies.
        if (area.contains(rect.center())) {
            return QRectF(rect.center(), QSizeF(0, 0));
        }
        return std::nullopt;
    }
    const QRectF part = rect & area;
    // Rectangles that merely touch at an edge share no area and count as not visible.
    if (part.isEmpty()) {
        return std::nullopt;
    }
    return part;
}

bool UiDriver::isOnScreen(const QQuickItem *item) const {
    // The order matters: visiblePart() uses both the window and the item, so they are checked
    // before it is called.
    return m_window != nullptr && item != nullptr && item->window() == m_window &&
           item->isVisible() && effectiveOpacity(item) > 0.0 && visiblePart(item).has_value();
}

QList<QQuickItem *> UiDriver::collect(const QString &key, Match match, bool firstOnly) const {
    QList<QQuickItem *> found;
    if (m_window == nullptr) {
        return found;
    }
    QQuickItem *root = m_window->contentItem();
    // Climbs to the topmost item, so that whatever lies beside the content item is searched too.
    while (root->parentItem() != nullptr) {
        root = root->parentItem();
    }
    const bool byName = match != Match::Text;
    const bool byText = match != Match::ObjectName;

    // Depth first, parents before children. Returns true to stop the search.
    // `layer` picks the popup layer (overlays and their content) or the page.
    enum class Layer { Popups, Page };
    std::function<bool(QQuickItem *, Layer, bool)> visit = [&](QQuickItem *item, Layer layer,
                                                               bool inOverlay) {
        // Children of an invisible item are invisible as well, so the whole branch can be left
        // out.
        if (!item->isVisible()) {
            return false;
        }
        const bool wanted = layer == Layer::Popups ? inOverlay : !inOverlay;
        if (wanted && matches(item, key, byName, byText) && isOnScreen(item)) {
            found.append(item);
            if (firstOnly) {
                return true;
            }
        }
        for (QQuickItem *child : item->childItems()) {
            // Once inside an overlay, everything further down belongs to the popup layer. The
            // popup pass still walks through page items, as an overlay may lie below them; the
            // page pass turns back at an overlay.
            const bool childInOverlay = inOverlay || isOverlay(child);
            if (layer == Layer::Page && childInOverlay) {
                continue;
            }
            if (visit(child, layer, childInOverlay)) {
                return true;
            }
        }
        return false;
    };
    // The first pass returns true only when firstOnly is set and a popup item matched. Otherwise
    // the page is searched as well and its hits are added after the popup's.
    if (!visit(root, Layer::Popups, false)) {
        visit(root, Layer::Page, false);
    }
    return found;
}

QQuickItem *UiDriver::find(const QString &objectNameOrText) const {
    const auto found = collect(objectNameOrText, Match::Either, true);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem *> UiDriver::findAll(const QString &objectNameOrText) const {
    return collect(objectNameOrText, Match::Either, false);
}

QQuickItem *UiDriver::findByObjectName(const QString &objectName) const {
    const auto found = collect(objectName, Match::ObjectName, true);
    return found.isEmpty() ? nullptr : found.first();
}

QQuickItem *UiDriver::findByText(const QString &text) const {
    const auto found = collect(text, Match::Text, true);
    return found.isEmpty() ? nullptr : found.first();
}

bool UiDriver::waitForItem(const QString &objectNameOrText, std::chrono::milliseconds timeout) {
    return waitFor([&] { return find(objectNameOrText) != nullptr; }, timeout);
}

bool UiDriver::waitForGone(const QString &objectNameOrText, std::chrono::milliseconds timeout) {
    return waitFor([&] { return find(objectNameOrText) == nullptr; }, timeout);
}

QQuickItem *UiDriver::waitForTappable(const QString &objectNameOrText,
                                      std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout);
    for (;;) {
        QPointer<QQuickItem> item;
        // Worked out anew in each round, so that looking for a replacement item does not start the
        // full timeout again.
        const auto left = std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0));
        const bool ready = waitFor(
            [&] {
                // Only the first match is considered: a disabled one is waited on even if another
                // item of that name is enabled.
                item = find(objectNameOrText);
                return item != nullptr && item->isEnabled() && m_window->isExposed();
            },
            left);
        if (!ready) {
            return nullptr;
        }
        if (holdsStill(item, left)) {
            return item.data();
        }
        // The item went while it was settling (a list rebuilt its rows, say):
        // look for the one now showing under that name.
        if (item != nullptr || m_window == nullptr || deadline.hasExpired()) {
            return nullptr;
        }
    }
}

bool UiDriver::tap(const QString &objectNameOrText, std::chrono::milliseconds timeout) {
    QQuickItem *item = waitForTappable(objectNameOrText, timeout);
    return item != nullptr && click(item);
}

bool UiDriver::doubleTap(const QString &objectNameOrText, std::chrono::milliseconds timeout) {
    QQuickItem *item = waitForTappable(objectNameOrText, timeout);
    return item != nullptr && click(item, true);
}

bool UiDriver::tap(QQuickItem *item, std::chrono::milliseconds timeout) {
    if (item == nullptr) {
        return false;
    }
    // The wait below runs events that may delete the item; the QPointer turns null then instead of
    // dangling.
    QPointer<QQuickItem> target(item);
    const bool ready = waitFor(
        [&] {
            return target != nullptr && m_window != nullptr && m_window->isExposed() &&
                   isOnScreen(target) && target->isEnabled();
        },
        timeout);
    return ready && holdsStill(target, timeout) && click(target);
}

bool UiDriver::holdsStill(QQuickItem *item, std::chrono::milliseconds timeout) {
    QPointer<QQuickItem> target(item);
    QDeadlineTimer deadline(timeout);
    // The starting point for the comparison. An item seen at y 100, then 90, then 90 again is at
    // rest on the last look.
    std::optional<QRectF> before = visiblePart(target);
    for (;;) {
        // One frame (or 50 ms when nothing is drawn): pending layout is
        // polished before a frame is rendered.
        waitForFrame(50ms);
        if (target == nullptr || m_window == nullptr) {
            return false;
        }
        const std::optional<QRectF> now = visiblePart(target);
        // The check for a value comes first, because two empty results would be equal too and an
        // item out of view would pass as still.
        if (now && now == before && !inBusyContainer(target)) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        before = now;
    }
}

QQuickItem *UiDriver::pressAndRelease(QPoint point) {
    // A press held for a moment, then the release at the same place: what a
    // control's clicked() needs. A finger's press is taken by the item that
    // grabs its touch point (or the mouse events made from it).
    QPointer<QQuickItem> grabber;
    QObject context;
    if (m_pointer == Pointer::Touch) {
        QObject::connect(
            touchScreen(), &QPointingDevice::grabChanged, &context,
            [&](QObject *who, QPointingDevice::GrabTransition transition, const QPointerEvent *,
                const QEventPoint &) {
                if (transition == QPointingDevice::GrabExclusive ||
                    (transition == QPointingDevice::GrabPassive && grabber == nullptr)) {
                    grabber = itemOf(who);
                }
            });
    }
    press(point);
    if (m_pointer == Pointer::Mouse) {
        grabber = m_window->mouseGrabberItem();
    }
    QPointer<QQuickItem> pressed = grabber;
    spin(pressDuration);
    if (m_window != nullptr) {
        release(point);
    }
    QCoreApplication::processEvents();
    return pressed;
}

QQuickItem *UiDriver::tapAt(QPointF point) {
    return m_window != nullptr ? pressAndRelease(point.toPoint()) : nullptr;
}

// Presses without waiting for the item to be enabled or at rest. True means that some item took
// the press, not necessarily this one.
bool UiDriver::tapNow(QQuickItem *item) {
    const auto part = item != nullptr ? visiblePart(item) : std::nullopt;
    return part && pressAndRelease(part->center().toPoint()) != nullptr;
}

bool UiDriver::click(QQuickItem *item, bool twice) {
    QPointer<QQuickItem> target(item);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto part = visiblePart(target);
        if (!part) {
            return false;
        }
        // The mouse comes to the place first, as a hover would (a finger has none).
        const QPoint point = part->center().toPoint();
        if (m_pointer == Pointer::Mouse) {
            QTest::mouseMove(m_window, point);
        }
        spin(frameTime);
        if (m_window == nullptr || target == nullptr) {
            return false;
        }
        // The press comes in the same turn as this look: an item that moved meanwhile is aimed
        // at again, not pressed where it was.
        const auto now = visiblePart(target);
        if (!now || !now->contains(point)) {
            continue;
        }
        if (twice && m_pointer == Pointer::Mouse) {
            QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, point);
            QCoreApplication::processEvents();
            return true;
        }
        if (twice) {
            // Two quick taps of a finger, which the toolkit takes for a double tap.
            QTest::touchEvent(m_window, touchScreen()).press(0, point, m_window);
            QTest::touchEvent(m_window, touchScreen()).release(0, point, m_window);
            QTest::touchEvent(m_window, touchScreen()).press(0, point, m_window);
            QTest::touchEvent(m_window, touchScreen()).release(0, point, m_window);
            QCoreApplication::processEvents();
            return true;
        }
        QQuickItem *grabber = pressAndRelease(point);
        if (grabber != nullptr && target != nullptr && grabber != target &&
            !target->isAncestorOf(grabber) && !grabber->isAncestorOf(target)) {
            qWarning() << "ui driver: a tap meant for" << target << "at" << point << "went to"
                       << grabber;
        }
        const bool stopped = grabber != nullptr && target != nullptr && grabber != target &&
                             grabber->inherits("QQuickFlickable") && grabber->isAncestorOf(target);
        if (!stopped) {
            return true;
        }
        // A list that began to move took the press to stop itself; as a user
        // would, tap again once it rests.
        if (target == nullptr || !holdsStill(target, std::chrono::seconds(2))) {
            return false;
        }
    }
    return false;
}

bool UiDriver::waitForFrame(std::chrono::milliseconds timeout) {
    if (m_window == nullptr) {
        return false;
    }
    // Frames are reported from the render thread, queued to this one; the
    // context object takes the reports still queued with it when it goes, so
    // none lands on the flag after this returns.
    bool swapped = false;
    QObject context;
    QObject::connect(m_window, &QQuickWindow::frameSwapped, &context, [&] { swapped = true; });
    // A scene that does not change draws no frames, so one is asked for; otherwise the wait would
    // run to its timeout.
    m_window->update();
    QDeadlineTimer deadline(timeout);
    while (!swapped && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return swapped;
}

bool UiDriver::screenshot(const QString &path) const {
    if (m_window == nullptr) {
        return false;
    }
    const QImage image = m_window->grabWindow();
    if (image.isNull()) {
        return false;
    }
    const QFileInfo file(path);
    // Creates the missing folders, since saving an image does not. False is returned if that, the
    // grab or the save fails.
    if (!QDir().mkpath(file.absolutePath())) {
        return false;
    }
    return image.save(file.absoluteFilePath(), "PNG");
}

void UiDriver::fling(QQuickItem *item, QPointF delta) {
    if (m_window == nullptr || item == nullptr) {
        return;
    }
    const auto part = visiblePart(item);
    if (!part) {
        return;
    }
    drag(part->center(), part->center() + delta);
}

void UiDriver::drag(QPointF from, QPointF to, int steps) {
    if (m_window == nullptr) {
        return;
    }
    press(from.toPoint());
    for (int step = 1; step <= steps; ++step) {
        spin(frameTime);
        if (m_window == nullptr) {
            return;
        }
        moveTo((from + (to - from) * (qreal(step) / steps)).toPoint());
    }
    release(to.toPoint(), int(frameTime.count()));
    QCoreApplication::processEvents();
}

} // namespace kinu::testing

// Every stop of the page tour on the phones and the tablet the module meets:
// each is reached as a user reaches it, then shown at each screen size; no
// control may lie outside the window where scrolling cannot bring it, no
// text may be clipped or cut off, nothing drawn over another, and no video
// may run under the footer. The small phone and the tablet are photographed
// for each. The test runs at the device pixel ratio of its process
// (QT_SCALE_FACTOR; ctest runs it at 1, 2 and 3), where the drop shadows must
// also be drawn from enough pixels.

#include "page_tour.h"

#include <layout_audit.h>

#include <QtQuick/QQuickWindow>

#include <functional>
#include <map>

namespace kinu::testing {
namespace {

struct ScreenSize {
    QSize size;
    // Photographed under this name, or not at all.
    const char *photo;
};

// The widest the content of a page or a dialog grows on a tablet.
constexpr qreal kReadableWidth = 600;

const ScreenSize kSizes[] = {
    {{320, 568}, "small"},
    {{390, 844}, nullptr},
    {{430, 932}, nullptr},
    {{820, 1180}, "tablet"},
};

// What a stop must show beyond the general audit: each of `whole` can be
// scrolled wholly into the window, each pair of `apart` is drawn without
// covering the other, and on a tablet each of `readable` keeps a phone's
// readable width, centred.
struct Expectations {
    QStringList whole = {};
    QList<QPair<QString, QString>> apart = {};
    QStringList readable = {};
};

const std::map<std::string, Expectations> &expectations() {
    static const std::map<std::string, Expectations> byStop = {
        {"assessments", {.readable = {QStringLiteral("scaffoldBody")}}},
        {"assessment_complete",
         {.whole = {QStringLiteral("completeCard"), QStringLiteral("completeFrame")},
          .apart = {{QStringLiteral("seeAllAssessments"), QStringLiteral("completeFrame")}}}},
        {"audio_settings", {.readable = {QStringLiteral("dialogContent")}}},
        {"prescription_info", {.whole = {QStringLiteral("prescriptionInstructions")}}},
        {"session_exercise_info", {.whole = {QStringLiteral("sessionExerciseInstructions")}}},
        {"relief_welcome", {.readable = {QStringLiteral("reliefScroll")}}},
        {"minis", {.readable = {QStringLiteral("workoutsGrid")}}},
        {"session_phase", {.readable = {QStringLiteral("sessionPhaseCard")}}},
    };
    return byStop;
}

// Whether `item` lies in a list that scrolls and does not hold `other`, so
// that scrolling moves it away from `other`.
bool scrollsAway(const QQuickItem *item, const QQuickItem *other) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable") && at->property("interactive").toBool() &&
            at->property("contentHeight").toReal() > at->height() + 1 && !at->isAncestorOf(other)) {
            return true;
        }
    }
    return false;
}

// The objectName of the nearest named item around `item`.
QString namedAncestor(const QQuickItem *item) {
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) {
            return at->objectName();
        }
    }
    return {};
}

bool inPopupLayer(const QQuickItem *item) {
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickOverlay")) {
            return true;
        }
    }
    return false;
}

class ScreenSizes : public TourWalk {
protected:
    // The items drawn now for which `match` holds; over a dialog, those of
    // the dialog only.
    QList<QQuickItem *> drawn(bool modal, const std::function<bool(QQuickItem *)> &match) {
        return itemsBelow(h().window()->contentItem(), [&](QQuickItem *item) {
            return item->isVisible() && match(item) && drawnPart(item).has_value() &&
                   (!modal || inPopupLayer(item));
        });
    }

    // No video runs under the footer where scrolling cannot bring it out.
    void expectVideosClearOfTheFooter(bool modal) {
        const QList<QQuickItem *> footers = drawn(modal, [](QQuickItem *item) {
            return item->objectName() == QLatin1String("poweredBy");
        });
        const QList<QQuickItem *> videos =
            drawn(modal, [](QQuickItem *item) { return item->inherits("QQuickVideoOutput"); });
        for (QQuickItem *video : videos) {
            for (QQuickItem *footer : footers) {
                EXPECT_TRUE(scrollsAway(video, footer) || drawnApart(video, footer))
                    << "the video of " << namedAncestor(video).toStdString()
                    << " runs under the footer";
            }
        }
    }

    // Shows the stop at every size and audits it there.
    void walk(const QString &stop, bool modal, const Expectations &expected) {
        const qreal ratio = h().window()->devicePixelRatio();
        for (const ScreenSize &s : kSizes) {
            const QString where = QStringLiteral("%1 at %2x%3 @%4x")
                                      .arg(stop)
                                      .arg(s.size.width())
                                      .arg(s.size.height())
                                      .arg(ratio);
            SCOPED_TRACE(where.toStdString());
            ASSERT_TRUE(h().resizeWindow(s.size));
            settle(h());
            // Animations that follow a size (a sheet sliding to its place, a
            // list re-laying its rows) come to rest.
            waitUntil([] { return false; }, 300ms);
            ui().waitForFrame();
            const QStringList faults = layoutFaults(h().window());
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            const QStringList coarse = coarsePictures(h().window());
            EXPECT_TRUE(coarse.isEmpty()) << coarse.join('\n').toStdString();
            expectVideosClearOfTheFooter(modal);
            for (const QString &name : expected.whole) {
                QQuickItem *item = named(name);
                EXPECT_TRUE(item != nullptr && reachableByScrolling(item)) << name.toStdString();
            }
            // On a tablet the content keeps a phone's readable width, centred.
            for (const QString &name :
                 s.size.width() > kReadableWidth ? expected.readable : QStringList()) {
                QQuickItem *item = named(name);
                ASSERT_NE(item, nullptr) << name.toStdString();
                const QRectF rect = item->mapRectToScene(item->boundingRect());
                EXPECT_LE(rect.width(), kReadableWidth) << name.toStdString();
                EXPECT_NEAR(rect.left(), s.size.width() - rect.right(), 2) << name.toStdString();
            }
            for (const auto &[first, second] : expected.apart) {
                QQuickItem *a = named(first);
                QQuickItem *b = named(second);
                EXPECT_TRUE(a != nullptr && b != nullptr && drawnApart(a, b))
                    << first.toStdString() << " and " << second.toStdString();
            }
            if (s.photo != nullptr) {
                h().screenshot(
                    QStringLiteral("sizes/%1_%2@%3x").arg(stop, QLatin1String(s.photo)).arg(ratio));
            }
        }
    }
};

TEST_P(ScreenSizes, FitsOrScrolls) {
    const TourStop &stop = GetParam();
    ASSERT_TRUE(reach(stop));
    const auto expected = expectations().find(stop.name);
    walk(QString::fromStdString(stop.name), stop.modal,
         expected != expectations().end() ? expected->second : Expectations());
}

INSTANTIATE_TEST_SUITE_P(Tour, ScreenSizes, tourStops(), tourStopName);

// Scrolled to its end on a small phone, a page's scrolling content is drawn
// no higher than the top of its body: it does not run over what lies above.
class ScrolledContent : public TourFlow {};

TEST_F(ScrolledContent, IsClippedAtTheTopOfTheBody) {
    const std::pair<const char *, const char *> pages[] = {
        {"assessments", "assessmentCounter"},
        {"movement-health-dashboard", "dashboardClose"},
    };
    for (const auto &[page, shown] : pages) {
        SCOPED_TRACE(page);
        start({kDemoKey}, {fakeClock()});
        ASSERT_TRUE(openPage(page) && waitFor(QString::fromLatin1(shown)));
        ASSERT_TRUE(h().resizeWindow({320, 568}));
        settle(h());
        QQuickItem *body = named(QStringLiteral("scaffoldBody"));
        ASSERT_NE(body, nullptr);
        const QList<QQuickItem *> lists =
            itemsBelow(body, [](QQuickItem *item) { return item->inherits("QQuickFlickable"); });
        ASSERT_FALSE(lists.isEmpty());
        QQuickItem *list = lists.first();
        ui().fling(list, QPointF(0, -500));
        ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }));
        ASSERT_GT(list->property("contentY").toReal(), list->property("originY").toReal());
        ui().waitForFrame();
        const qreal top = body->mapToScene(QPointF(0, 0)).y();
        for (QQuickItem *text : itemsBelow(list, [](QQuickItem *item) {
                 return item->inherits("QQuickText") && item->isVisible();
             })) {
            const std::optional<QRectF> part = drawnPart(text);
            if (part) {
                EXPECT_GE(part->top(), top - 1) << UiDriver::textOf(text).toStdString();
            }
        }
        h().screenshot(QStringLiteral("sizes/%1_scrolled").arg(QLatin1String(page)));
    }
}

} // namespace
} // namespace kinu::testing

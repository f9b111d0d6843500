// The two pseudo-locales walked over every stop of the tour at 390 × 844:
// in "en-XA" (every text of the module's own accented and about 40% longer)
// no label is clipped, nothing overlaps and no text of the module's own is
// left in English; in "ar-XB" (Arabic letters, right to left) nothing is
// clipped or overlaps either, every page is mirrored against its
// left-to-right drawing, the arrows turn and the timers and numbers still
// read left to right. A screenshot of every
// stop in both. And every stop, open in English, follows a new configuration
// in "en-XA" with the same start page: the same page shows no English text of
// the module's own.

#include "accessibility_audit.h"
#include "component_mount.h"
#include "language_checks.h"
#include "layout_audit.h"
#include "page_tour.h"

#include <gtest/gtest.h>

#include <persistence/module_keys_manager.h>

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

using namespace kinu;
using namespace kinu::testing;

namespace {

// Passes when a check found nothing, else fails with what it found.
::testing::AssertionResult none(const QStringList &faults) {
    if (faults.isEmpty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << faults.join(u'\n').toStdString();
}

class PseudoLocaleWalk : public TourWalk {};

TEST_P(PseudoLocaleWalk, EveryTextIsLongerAndFits) {
    const TourStop &stop = GetParam();
    ASSERT_TRUE(reach(stop, {.keys = R"("locale":"en-XA")"}));
    h().screenshot(QStringLiteral("pseudo_") + QString::fromStdString(stop.name));
    EXPECT_TRUE(none(layoutProblems(h().window())));
    EXPECT_TRUE(none(untranslatedTexts(h().window())));
}

INSTANTIATE_TEST_SUITE_P(Tour, PseudoLocaleWalk, tourStops(), tourStopName);

class RightToLeftWalk : public TourWalk {};

TEST_P(RightToLeftWalk, EveryPageIsMirrored) {
    const TourStop &stop = GetParam();
    // The stop as it is drawn left to right, then right to left.
    ASSERT_TRUE(reach(stop));
    const QHash<QString, QRectF> leftToRight = namedBoxes(h().window());
    ASSERT_TRUE(reach(stop, {.keys = R"("locale":"ar-XB")"}));
    h().screenshot(QStringLiteral("rtl_") + QString::fromStdString(stop.name));
    QQuickWindow *window = h().window();
    EXPECT_TRUE(none(layoutProblems(window)));
    // A player's transport controls keep their order, as a media player's do.
    const QStringList staying = {QStringLiteral("videoControlsPrevious"),
                                 QStringLiteral("videoControlsNext")};
    EXPECT_TRUE(none(unmirroredItems(leftToRight, namedBoxes(window), window->width(), staying)));
    EXPECT_TRUE(none(unturnedArrows(window)));
    EXPECT_TRUE(none(reversedNumbers(window)));
    // A screen reader reads the mirrored page from its right.
    EXPECT_TRUE(none(accessibilityFaults(window, true)));
}

INSTANTIATE_TEST_SUITE_P(Tour, RightToLeftWalk, tourStops(), tourStopName);

class NewLocaleWalk : public TourWalk {};

TEST_P(NewLocaleWalk, TheOpenPageFollows) {
    ASSERT_TRUE(reach(GetParam()));
    const QPointer<QQuickItem> opened = h().currentPage();
    // The host's next configuration: the same start page (and ids, which are
    // kept), in another language.
    const QString startingPage = h().container().read(moduleKeysManagerProvider).startingPage;
    ASSERT_TRUE(
        h().configure(hostMessage(startingPage.toStdString(), "demo-user", R"("locale":"en-XA")")));
    settle(h());
    EXPECT_TRUE(opened != nullptr && opened == h().currentPage());
    EXPECT_TRUE(none(untranslatedTexts(h().window())));
}

INSTANTIATE_TEST_SUITE_P(Tour, NewLocaleWalk, tourStops(), tourStopName);

} // namespace

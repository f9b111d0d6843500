#pragma once

// The tour of the module: every page, dialog and page state a user meets, and
// how a user reaches each from a freshly opened module against the demo
// backend. The walk tests (screen sizes, languages, appearance,
// accessibility) go over the same stops, so a page added here is walked by
// all of them:
//
//     class Walk : public TourWalk {};
//     TEST_P(Walk, Holds) {
//         ASSERT_TRUE(reach(GetParam(), {.keys = R"("locale":"de-DE")"}));
//         ... check what the window shows ...
//     }
//     INSTANTIATE_TEST_SUITE_P(Tour, Walk, tourStops(), tourStopName);
//
// Each stop starts from a new module (and a new backend), so stops are
// independent of each other and of their order, a walk can be filtered to
// some of them by name (--gtest_filter=*/assessment_info) and split into
// shards that run at once.

#include "assessment_flow_fixture.h"
#include "held_answers.h"

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class QQuickItem;

namespace kinu::testing {

class TourFlow;

// One page, dialog or page state of the tour.
struct TourStop {
    // The stop's name: letters, digits and underscores (a test's name).
    std::string name;
    // Brings the module the fixture has just started to the stop; false when
    // it did not get there.
    std::function<bool(TourFlow &)> reach;
    // The objectName or text of an item shown once the stop has loaded.
    QString loaded;
    // The stop is a dialog or sheet over the page (drawn in the popup layer).
    bool modal = false;
    // The demo backend's fixture file `fixtureFile` replaced by what
    // `fixture` makes (an empty list, say); none keeps the shipped fixtures.
    QString fixtureFile = {};
    std::function<QByteArray()> fixture = {};
};

// How a walk opens every stop.
struct TourSettings {
    // More keys of the host's message, as they are (`"locale":"de-DE"`,
    // `"colorScheme":"dark","textScale":2.0`), sent with every configuration.
    std::string keys = {};
    // The window's size in logical pixels, given before the module is
    // configured.
    QSize windowSize = {390, 844};
};

// Every stop of the tour, in the order a user meets them feature by feature.
const std::vector<TourStop> &pageTour();

// The stops as the values of a parameterised test, and each test's name.
::testing::internal::ParamGenerator<TourStop> tourStops();
std::string tourStopName(const ::testing::TestParamInfo<TourStop> &info);
// A stop in gtest's messages: its name.
void PrintTo(const TourStop &stop, std::ostream *out);

// The fixture a stop is reached with: a module on the demo backend, with the
// fixture's fake clock for the pages that run timers.
class TourFlow : public AssessmentFlow {
public:
    // Starts a new module on a new backend, sizes its window and brings it to
    // `stop`: loaded, with no page transition running and a frame drawn.
    ::testing::AssertionResult reach(const TourStop &stop, const TourSettings &settings = {});

    // The walk's settings while a stop is reached.
    const TourSettings &settings() const { return m_settings; }

    // The gestures the stops are made of, open to the stops' reach functions.

    // Configures the module to open `startingPage` (with `extra` keys and the
    // walk's own) and waits for `route` (by default the starting page).
    bool openPage(const std::string &startingPage, const std::string &extra = {},
                  const QString &route = {});
    bool waitFor(const QString &objectNameOrText);
    // Waits for the item, scrolls its list until it is wholly in view (large
    // text pushes controls below the window), and taps it.
    bool tapShown(const QString &objectNameOrText);
    // The visible item named `objectName` or showing `objectNameOrText`,
    // wherever it is scrolled to; none when there is none.
    QQuickItem *named(const QString &objectNameOrText);

    // The answers under `pathPrefix` are kept back (carrying `fault`, if any)
    // until the stop has been walked, so that the page that waits for them
    // stays in its loading state (or shows `fault` once they go).
    void holdAnswers(const std::string &pathPrefix, demo::Fault fault = {});

    // A new module in place of the one before, with the backend out of
    // reach (the stores kept), its window of the walk's size.
    bool reopenOffline();

    // Composite ways: an assessment (its information sheet open), a series
    // of the list (its first question), the overview of a ready-made session
    // (`templateId`) and its running session.
    bool openAssessment(int assessmentId = 111);
    bool openSeries(const QString &entry);
    bool openOverview(qint64 templateId = 308);
    bool startSession(qint64 templateId = 308);
    // Waits until the item is there and enabled (a confirm button, once an
    // answer has been given).
    bool waitForEnabled(const QString &objectName);
    // Waits until the item has faded in wholly (an opened panel, the
    // instructions in place of a player's controls).
    bool waitForOpaque(const QString &objectName);
    // Waits until the item stays where it is from one frame to the next (an
    // animation that follows a change has come to rest).
    bool waitUntilStill(const QString &objectName);
    // Moves the clock on in steps, for at most `limit`, until `objectName` is
    // shown; then waits for it as long as an answer of the backend takes.
    bool advanceUntil(const QString &objectName, std::chrono::milliseconds limit);
    // Skips each move of the running session until its completion shows.
    bool skipToTheEnd();

    using AssessmentFlow::closeInfoSheet;
    using AssessmentFlow::slideTo;
    using AssessmentFlow::tapEntry;
    using AssessmentFlow::waitForOpenedPanel;
    using AssessmentFlow::waitForPageInPlace;
    using DemoBackendFlow::backend;
    using DemoBackendFlow::clock;
    using DemoBackendFlow::h;
    using DemoBackendFlow::ui;

protected:
    // Each stop starts its own module in reach().
    void SetUp() override {}
    void TearDown() override { m_held.clear(); }

private:
    TourSettings m_settings;
    std::vector<std::unique_ptr<HeldAnswers>> m_held;
    QTemporaryDir m_fixtures;
};

// The fixture of a walk: one test per stop.
class TourWalk : public TourFlow, public ::testing::WithParamInterface<TourStop> {};

} // namespace kinu::testing

// Assessment series against the demo backend, through the screen: numbered
// questions answered back and forth and submitted once, an earlier answer
// shown again, the leave dialog, and series the page cannot show.

#include "assessment_flow_fixture.h"

#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <cmath>

using namespace kinu;
using namespace kinu::testing;

namespace {

// The tests share one working order: open a series through the list, then pair each tap with a
// wait for the state it should lead to, since the page changes some time after the tap returns.
// The helpers that wait give false on a timeout, so their results have to be asserted.
class Series : public AssessmentFlow {
protected:
    // Tests that need a fake clock or their own data call start() again before they open the
    // series.
    void SetUp() override { start({.apiKey = kDemoKey}); }

    ::testing::AssertionResult openSeries(const QString &entry, const std::string &user) {
        // Opening goes through the list instead of pushing the route, so the tap on the entry also
        // counts one started assessment. The usage checks in the tests rely on that count.
        if (!open("movement-health-dashboard", user) || !open("assessments", user)) {
            return ::testing::AssertionFailure() << "the list did not open";
        }
        // The failure from tapEntry is passed on unchanged, so its own message reaches the test
        // output.
        if (::testing::AssertionResult tapped = tapEntry(entry); !tapped) {
            return tapped;
        }
        if (!h().waitForRoute(QStringLiteral("assessment-series"))) {
            return ::testing::AssertionFailure() << "the series page did not open";
        }
        // Reaching the route is not enough: the sliders and buttons are used by their place on
        // screen, so the page has to stand still first.
        if (!waitForPageInPlace()) {
            return ::testing::AssertionFailure() << "the page did not come to rest";
        }
        return ::testing::AssertionSuccess();
    }

    // Number and label are read in the same poll, so a page that has changed only one of them does
    // not pass for the new question.
    bool showsQuestion(const QString &number, const QString &label) {
        return ui().waitFor([&] {
            return textOn(QStringLiteral("seriesQuestion")) == number &&
                   textOn(QStringLiteral("assessmentHeader")) == label;
        });
    }

    // "Continue" and "Complete" are labels of the same button, so the label is checked together
    // with the enabled state. This shows that the state was reached, not that it lasts: a state
    // that held before a tap passes at once.
    bool waitForButton(const QString &label, bool enabled) {
        return ui().waitFor([&] {
            QQuickItem *button = ui().findByObjectName(QStringLiteral("assessmentConfirm"));
            return button != nullptr && UiDriver::textOf(button) == label &&
                   button->isEnabled() == enabled;
        });
    }

    // Counts requests that reached the backend whatever it answered, so a refused submission
    // counts and one made while the backend is offline does not.
    int postsTried() const {
        int count = 0;
        for (const auto &r : backend->requests()) {
            // The comparison adds 1 for a matching request and 0 for others.
            count += r.method == "POST" && r.path == "/api/v1/assessment_values";
        }
        return count;
    }
};

// Series 20: 105 (video slider), 106 (discrete slider), 107 (drop-down).
TEST_F(Series, ThreeQuestionsAnsweredBackAndForthAreSubmittedOnce) {
    ASSERT_TRUE(openSeries("Shoulder Health", "series-user"));
    EXPECT_EQ(usage().assessmentsStarted, 1);
    ASSERT_TRUE(showsQuestion("QUESTION 1/3", "Shoulder Flexion"));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentSubtitle")));
    EXPECT_TRUE(waitForButton("Continue", false));

    // The value the slider came to rest on is read back and used in the expected body, so the test
    // does not depend on the slider's range. The cast drops any fraction, since the answer is sent
    // as a whole number in a string.
    const std::optional<qreal> first = slideTo(QStringLiteral("videoSlider"), 0.5);
    ASSERT_TRUE(first.has_value());
    const std::string answer1 = std::to_string(static_cast<int>(*first));
    ASSERT_TRUE(waitForButton("Continue", true));
    settle(h());
    h().screenshot(QStringLiteral("series_question"));
    // A series has no information sheet.
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentInfoSheetContent")));

    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 2/3", "Apley Scratch Test"));
    EXPECT_TRUE(waitForButton("Continue", false));
    // The far end is chosen so that this answer differs from the one given after going back; if
    // the dropped answer survived, the submitted body would show it.
    ASSERT_TRUE(slideTo(QStringLiteral("discreteSlider"), 1.0).has_value());
    ASSERT_TRUE(waitForButton("Continue", true));

    // Back from question 2 drops its answer and keeps the first one.
    ASSERT_TRUE(ui().tap(QStringLiteral("seriesBack")));
    ASSERT_TRUE(showsQuestion("QUESTION 1/3", "Shoulder Flexion"));
    // The button is enabled without touching the slider again, which is how the kept answer shows.
    // On question 2 below it is disabled again, because that answer was dropped.
    EXPECT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 2/3", "Apley Scratch Test"));
    EXPECT_TRUE(waitForButton("Continue", false));

    // A third of the way along is the stop expected as "2" for 106 in the submitted body.
    ASSERT_TRUE(slideTo(QStringLiteral("discreteSlider"), 1.0 / 3).has_value());
    ASSERT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 3/3", "Overhead Reach Comfort"));
    EXPECT_TRUE(waitForButton("Complete", false));
    ASSERT_TRUE(ui().tap(QStringLiteral("Mild discomfort")));
    ASSERT_TRUE(waitForButton("Complete", true));

    // A submission the backend refuses stays on the last question with the answers.
    backend->setFault("/api/v1/assessment_values", {.status = 422});
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    // The button already read "Complete" and was enabled before the tap, so the next check would
    // pass too early without first waiting for the request to arrive.
    ASSERT_TRUE(ui().waitFor([&] { return postsTried() == 1; }, 15s));
    ASSERT_TRUE(waitForButton("Complete", true));
    EXPECT_TRUE(showsQuestion("QUESTION 3/3", "Overhead Reach Comfort"));
    EXPECT_EQ(usage().assessmentsSubmitted, 0);
    // The fault applies until it is cleared, so this has to come before the second tap.
    backend->clearFaults();
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    ASSERT_TRUE(ui().waitForItem(QStringLiteral("seriesCompleteContent"), 15s));
    EXPECT_EQ(textOn(QStringLiteral("completeTitle")), QStringLiteral("SHOULDER HEALTH"));
    // The refused body is recorded as well, so two are expected: index 0 is the refused attempt
    // and index 1 the accepted one.
    const std::vector<boost::json::value> bodies = posted();
    ASSERT_EQ(bodies.size(), 2u);
    // The body is an array with one object for the user, and the answers are strings keyed by
    // assessment id. Boost.JSON compares objects without regard to key order, so the order written
    // here does not matter.
    const boost::json::value expected =
        boost::json::array{{{"user_id", "series-user"},
                            {"assessment_values", {{"105", answer1}, {"106", "2"}, {"107", "1"}}}}};
    EXPECT_EQ(bodies[1], expected) << boost::json::serialize(bodies[1]);
    // The retry has to send the same answers as the refused attempt, with nothing lost or changed
    // in between.
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(usage().assessmentsSubmitted, 1);
    // Neither going back nor submitting twice counts as another start.
    EXPECT_EQ(usage().assessmentsStarted, 1);
    settle(h());
    h().screenshot(QStringLiteral("series_complete"));

    ASSERT_TRUE(ui().tap(QStringLiteral("seeAllAssessments")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessments")));
    // A depth of 1 shows that the finished series page is not left underneath the list.
    EXPECT_EQ(h().depth(), 1);
    // Three submitted values complete one entry, because a series counts as a whole: the 7 are two
    // series and five single assessments. The count is waited for, as the list may still be
    // updating when its route is reached.
    EXPECT_TRUE(ui().waitFor(
        [&] {
            return textOn(QStringLiteral("assessmentCounter")) == QLatin1String("1/7 complete");
        },
        15s));
}

// A series answered with the backend out of reach: the dialog says the
// answers are saved, and they arrive once, counted once, when it is back.
TEST_F(Series, ASeriesAnsweredOfflineIsSavedAndSentOnceTheBackendIsBack) {
    // This replaces the start from SetUp, because the test has to move time itself.
    start({.apiKey = kDemoKey}, {fakeClock()});
    ASSERT_TRUE(openSeries("Shoulder Health", "offline-series-user"));
    // The backend goes away only after the series is open, since the list and its entries come
    // from it.
    backend->goOffline();
    ASSERT_TRUE(showsQuestion("QUESTION 1/3", "Shoulder Flexion"));
    ASSERT_TRUE(slideTo(QStringLiteral("videoSlider"), 0.5).has_value());
    ASSERT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 2/3", "Apley Scratch Test"));
    ASSERT_TRUE(slideTo(QStringLiteral("discreteSlider"), 1.0).has_value());
    ASSERT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 3/3", "Overhead Reach Comfort"));
    ASSERT_TRUE(ui().tap(QStringLiteral("Mild discomfort")));
    ASSERT_TRUE(waitForButton("Complete", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    ASSERT_TRUE(ui().waitForItem(QStringLiteral("seriesCompleteContent"), 15s));
    EXPECT_TRUE(ui().waitFor([&] { return onScreen(QStringLiteral("completeSavedNote")); }));
    EXPECT_EQ(textOn(QStringLiteral("completeStatus")), QStringLiteral("Saved"));
    // The completion screen appears, but the submission is not counted until the backend has
    // received it.
    EXPECT_EQ(usage().assessmentsSubmitted, 0);
    EXPECT_EQ(postsTried(), 0);

    backend->comeBack();
    // The clock is fake, so a resend timed on it comes due only when the test moves it on.
    clock->advance(1s, 100ms);
    // Waiting for the count rather than for the request means the delivery has been handled by the
    // time the bodies are read.
    ASSERT_TRUE(ui().waitFor([&] { return usage().assessmentsSubmitted == 1; }, 15s));
    const std::vector<boost::json::value> bodies = posted();
    ASSERT_EQ(bodies.size(), 1u);
    // All three answers travel in one body, not one request per question.
    EXPECT_EQ(bodies[0].at(0).at("assessment_values").as_object().size(), 3u);
}

// Series 10: 101 (video slider), 102 (discrete slider), 103 (multiple
// choice), 104 (drop-down). Back from a question left unanswered keeps every
// answer: the multiple-choice question shows its answer chosen.
TEST_F(Series, AnEarlierMultipleChoiceAnswerIsShownChosenAgain) {
    ASSERT_TRUE(openSeries("Lower Body Mobility", "chooser"));
    ASSERT_TRUE(showsQuestion("QUESTION 1/4", "Ankle Dorsiflexion"));
    ASSERT_TRUE(slideTo(QStringLiteral("videoSlider"), 0.2).has_value());
    ASSERT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 2/4", "Hip Internal Rotation"));
    ASSERT_TRUE(slideTo(QStringLiteral("discreteSlider"), 0.5).has_value());
    ASSERT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 3/4", "Deep Squat"));
    ASSERT_TRUE(ui().tap(QStringLiteral("choice:3")));
    ASSERT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 4/4", "Toe Touch"));
    // Question 4 has to be unanswered here, because going back from an answered question drops
    // that question's answer.
    EXPECT_TRUE(waitForButton("Complete", false));

    ASSERT_TRUE(ui().tap(QStringLiteral("seriesBack")));
    ASSERT_TRUE(showsQuestion("QUESTION 3/4", "Deep Squat"));
    EXPECT_TRUE(waitForButton("Continue", true));
    // The wait comes first because findByObjectName can return null, and its result is used
    // directly below.
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("choice:3")));
    EXPECT_TRUE(ui().findByObjectName(QStringLiteral("choice:3"))->property("chosen").toBool());
    // Checking a neighbouring choice rules out a page that marks every choice as chosen.
    EXPECT_FALSE(ui().findByObjectName(QStringLiteral("choice:4"))->property("chosen").toBool());
}

// The close button always asks; "Stay and Finish" stays, "Leave Anyway"
// leaves without sending anything. The back arrow on question 1 leaves at
// once.
TEST_F(Series, CloseAsksFirstBackOnTheFirstQuestionDoesNot) {
    ASSERT_TRUE(openSeries("Shoulder Health", "leaver"));
    ASSERT_TRUE(showsQuestion("QUESTION 1/3", "Shoulder Flexion"));
    ASSERT_TRUE(ui().tap(QStringLiteral("seriesClose")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("Leave without finishing?")));
    EXPECT_TRUE(onScreen(QStringLiteral("If you leave now, your responses won't be saved.")));
    // The condition is never true, so this is a plain pause of 400 ms that gives the dialog time
    // to finish appearing before the screenshot.
    waitUntil([] { return false; }, 400ms);
    settle(h());
    h().screenshot(QStringLiteral("series_leave_dialog"));
    ASSERT_TRUE(ui().tap(QStringLiteral("Stay and Finish")));
    ASSERT_TRUE(ui().waitForGone(QStringLiteral("Leave without finishing?")));
    EXPECT_EQ(h().currentRouteName(), QStringLiteral("assessment-series"));

    // One question is answered before leaving, so there is an answer that could wrongly be sent;
    // the check for no posted values would prove little otherwise.
    ASSERT_TRUE(slideTo(QStringLiteral("videoSlider"), 0.5).has_value());
    ASSERT_TRUE(waitForButton("Continue", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(showsQuestion("QUESTION 2/3", "Apley Scratch Test"));
    ASSERT_TRUE(ui().tap(QStringLiteral("seriesClose")));
    ASSERT_TRUE(ui().tap(QStringLiteral("Leave Anyway")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessments")));
    EXPECT_TRUE(ui().waitForGone(QStringLiteral("Leave without finishing?")));
    EXPECT_EQ(h().depth(), 1);

    // The list is already open after leaving, so the entry is tapped directly. This is the second
    // start counted below.
    ASSERT_TRUE(tapEntry(QStringLiteral("Shoulder Health")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment-series")) && waitForPageInPlace());
    ASSERT_TRUE(showsQuestion("QUESTION 1/3", "Shoulder Flexion"));
    ASSERT_TRUE(ui().tap(QStringLiteral("seriesBack")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessments")));
    EXPECT_FALSE(onScreen(QStringLiteral("Leave without finishing?")));
    EXPECT_TRUE(backend->postedAssessmentValues().empty());
    // Both visits count as started, and leaving takes neither back.
    EXPECT_EQ(usage().assessmentsStarted, 2);
    EXPECT_EQ(usage().assessmentsSubmitted, 0);
}

// A series id the list does not hold, and a listed series without members,
// show the common error screen.
TEST_F(Series, SeriesWithoutQuestionsShowsTheErrorScreen) {
    ASSERT_TRUE(open("assessments", "demo-user"));
    // The counter shows only once the list has loaded, so id 99 is looked up in a complete list
    // and the error is not a loading failure.
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentCounter"), 15s));
    // No entry exists for id 99, so the route is pushed directly.
    h().module().navigator()->push(Routes::assessmentSeriesRoute(99));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment-series")));
    EXPECT_TRUE(ui().waitForItem(QStringLiteral("Something went wrong.")));
    EXPECT_FALSE(onScreen(QStringLiteral("seriesQuestion")));

    // The directory is deleted with this object, so it has to stay in scope while the backend
    // reads from it.
    QTemporaryDir empty;
    ASSERT_TRUE(writeFixtures(empty, QStringLiteral("assessments_dimensions.json"), R"({
        "assessment_series": [],
        "assessment_categories": [{"id": 4, "name": "Coming soon", "order": 1,
            "assessment_series": [{"id": 30, "name": "Empty Series", "order": 1,
                "description": "Nothing here yet.", "thumbnail_url": ""}]}]})"));
    start({.apiKey = kDemoKey, .dataDir = empty.path().toStdString()});
    // A series without members is still listed and can be tapped, so the error appears only on its
    // page.
    ASSERT_TRUE(openSeries("Empty Series", "demo-user"));
    EXPECT_TRUE(ui().waitForItem(QStringLiteral("Something went wrong.")));
    EXPECT_FALSE(onScreen(QStringLiteral("seriesQuestion")));
    ASSERT_TRUE(ui().tap(QStringLiteral("errorGoBack")));
    EXPECT_TRUE(h().waitForRoute(QStringLiteral("assessments")));
}

// A label with markup characters, from the backend, is drawn as written on
// the series header, on the single assessment's header and on its label box
// (not cut short at "<" as markup would be).
TEST_F(Series, ALabelWithMarkupCharactersIsShownAsWritten) {
    const QString label = QStringLiteral("Reach <90 & hold");
    // The shipped data is copied with only assessment 105 changed, so the series still finds its
    // other questions.
    QFile shipped(QDir(demoDataDir()).filePath(QStringLiteral("assessments.json")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    boost::json::value assessments = boost::json::parse(shipped.readAll().toStdString());
    for (boost::json::value &a : assessments.as_array()) {
        if (a.at("id").as_int64() == 105) { // the first question of "Shoulder Health"
            a.as_object()["label"] = label.toStdString();
            a.as_object()["assessment_question"] = "";
            a.as_object()["is_bilateral"] = false;
        }
    }
    QTemporaryDir data;
    ASSERT_TRUE(writeFixtures(data, QStringLiteral("assessments.json"),
                              QByteArray::fromStdString(boost::json::serialize(assessments))));
    start({.apiKey = kDemoKey, .dataDir = data.path().toStdString()});

    // Whether `item` draws `text` whole: as wide as the same text set plain.
    auto drawnWhole = [&](const QString &objectName,
                          const QString &text) -> ::testing::AssertionResult {
        QQuickItem *item = nullptr;
        // An item can exist before its text is laid out, so a width above zero is awaited as well.
        if (!ui().waitFor([&] {
                item = ui().findByObjectName(objectName);
                return item != nullptr && item->implicitWidth() > 0;
            })) {
            return ::testing::AssertionFailure() << "no " << objectName.toStdString();
        }
        // The reference text stays hidden; an invisible Text still works out its implicit width.
        QQuickItem *plain =
            mount(h(), "import QtQuick\nText { textFormat: Text.PlainText; visible: false }");
        if (plain == nullptr) {
            return ::testing::AssertionFailure() << "no reference text";
        }
        // The font is copied first, since widths compare only when size, weight and spacing are
        // the same.
        plain->setProperty("font", item->property("font"));
        plain->setProperty("text", text);
        // Implicit width includes the padding, which the reference text does not have, so it is
        // taken off.
        const qreal drawn = item->implicitWidth() - item->property("leftPadding").toReal() -
                            item->property("rightPadding").toReal();
        const qreal expected = plain->implicitWidth();
        // The reference is deleted before the comparison, so both outcomes below leave nothing
        // behind in the page.
        delete plain;
        // One pixel is allowed for rounding: 120.4 against 120.0 passes, while a label cut off
        // after "Reach " is far narrower and fails.
        if (std::abs(drawn - expected) > 1.0) {
            return ::testing::AssertionFailure()
                   << objectName.toStdString() << " is " << drawn << " wide, the text " << expected;
        }
        return ::testing::AssertionSuccess();
    };

    ASSERT_TRUE(openSeries("Shoulder Health", "markup-user"));
    EXPECT_TRUE(drawnWhole(QStringLiteral("assessmentHeader"), label));

    ASSERT_TRUE(open("assessment", "markup-user", 105));
    // Unlike a series, a single assessment opens with an information sheet over it, which is
    // closed before the labels are measured.
    ASSERT_TRUE(closeInfoSheet());
    EXPECT_TRUE(drawnWhole(QStringLiteral("assessmentHeader"), label));
    // The label box draws its text in capitals, so the reference has to be "REACH <90 & HOLD"; the
    // lower-case text would have another width.
    EXPECT_TRUE(drawnWhole(QStringLiteral("assessmentLabel"), label.toUpper()));
}

} // namespace

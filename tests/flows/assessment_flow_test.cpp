// Answering one assessment against the demo backend, through the screen: each
// of the four answer inputs, once and per side; the body the backend
// receives; the information sheet; the completion dialog's "Continue" and
// "See All Assessments"; a failing submission; the assessment as the start
// page; and the usage counters the host gets at the exit.

#include "assessment_flow_fixture.h"

#include <persistence/module_keys_manager.h>

#include <await_task.h>

#include <QtQml/QJSValue>
#include <QtQuick/QQuickWindow>

#include <cmath>

using namespace kinu;
using namespace kinu::testing;

namespace {

class Answering : public AssessmentFlow {
protected:
    // Opens `entry` from the list for a user without recorded values and
    // closes the information sheet that opens by itself.
    ::testing::AssertionResult openFromList(const QString &entry, const std::string &user) {
        if (!open("movement-health-dashboard", user) || !open("assessments", user)) {
            return ::testing::AssertionFailure() << "the list did not open";
        }
        if (!tapEntry(entry)) {
            return ::testing::AssertionFailure() << "no tap on " << entry.toStdString();
        }
        if (!h().waitForRoute(QStringLiteral("assessment"))) {
            // What was showing instead, for the record.
            return ::testing::AssertionFailure()
                   << "the assessment page did not open (showing \""
                   << h().currentRouteName().toStdString() << "\", screenshot "
                   << h().screenshot(QStringLiteral("assessment_open_failed")).toStdString() << ")";
        }
        if (!closeInfoSheet()) {
            return ::testing::AssertionFailure() << "the information sheet did not come and go";
        }
        return ::testing::AssertionSuccess();
    }

    bool confirmEnabled() {
        QQuickItem *button = ui().findByObjectName(QStringLiteral("assessmentConfirm"));
        return button != nullptr && button->isEnabled();
    }

    bool waitForButton(const QString &label, bool enabled) {
        return ui().waitFor([&] {
            return textOn(QStringLiteral("assessmentConfirm")) == label &&
                   confirmEnabled() == enabled;
        });
    }

    QString header() { return textOn(QStringLiteral("assessmentHeader")).value_or(QString()); }

    std::string receiveResult() {
        const auto calls = h().host().hostCalls();
        return calls.isEmpty() ? std::string()
                               : std::string(calls.constLast().arguments.as_string());
    }
};

// How one side is answered.
struct Choice {
    enum Kind { Tap, Slide } kind;
    QString target; // what is tapped, or the slider
    qreal fraction = 0;
};

// The answer the backend should get for `choice`, given what the screen did.
QString expectedAnswer(const Choice &choice, const QString &tapped, std::optional<qreal> slid) {
    if (choice.kind == Choice::Tap) {
        return tapped;
    }
    return slid ? QString::number(static_cast<int>(std::trunc(*slid))) : QString();
}

TEST_F(Answering, EachInputIsAnsweredAndSubmitted) {
    struct Case {
        QString entry;
        qint64 id;
        bool bilateral;
        QString screenshot;
        Choice left; // the only side when answered once
        QString leftValue;
        Choice right;
        QString rightValue;
        bool hasNext; // not the last entry of its category
    };
    const Case cases[] = {
        {"Lower Back Pain Level",
         111,
         false,
         "assessment_dropdown",
         {Choice::Tap, "Moderate, limits some tasks"},
         "2",
         {},
         {},
         true},
        {"Desk Posture Habits",
         112,
         false,
         "assessment_multiple_choice_no_video",
         {Choice::Tap, "choice:3"},
         "3",
         {},
         {},
         false},
        {"Seated Thoracic Rotation",
         110,
         true,
         "assessment_multiple_choice",
         {Choice::Tap, "choice:1"},
         "1",
         {Choice::Tap, "choice:3"},
         "3",
         true},
        {"Single Leg Balance",
         108,
         true,
         "assessment_discrete_slider",
         {Choice::Slide, "discreteSlider", 1.0 / 3},
         {},
         {Choice::Slide, "discreteSlider", 1.0},
         {},
         true},
        {"Neck Rotation",
         109,
         true,
         "assessment_video_slider",
         {Choice::Slide, "videoSlider", 0.66},
         {},
         {Choice::Slide, "videoSlider", 0.3},
         {},
         true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const std::string user = "answering-" + std::to_string(++n);
        ASSERT_TRUE(openFromList(c.entry, user));
        backend->reset();

        // Nothing is chosen yet: the button waits.
        EXPECT_TRUE(waitForButton(c.bilateral ? "Confirm Side" : "Confirm", false));
        if (c.bilateral) {
            EXPECT_TRUE(header().contains(QLatin1String("Left")));
        } else {
            EXPECT_FALSE(header().contains(QLatin1String("Left")));
        }

        auto answer = [&](const Choice &choice, const QString &tapped) -> QString {
            if (choice.kind == Choice::Tap) {
                EXPECT_TRUE(ui().tap(choice.target, 10s));
                return expectedAnswer(choice, tapped, std::nullopt);
            }
            const std::optional<qreal> slid = slideTo(choice.target, choice.fraction);
            EXPECT_TRUE(slid.has_value());
            return expectedAnswer(choice, tapped, slid);
        };

        const QString left = answer(c.left, c.leftValue);
        ASSERT_FALSE(left.isEmpty());
        ASSERT_TRUE(waitForButton(c.bilateral ? "Confirm Side" : "Confirm", true));
        waitUntil([] { return false; }, 400ms); // panels and ripples come to rest
        settle(h());
        h().screenshot(c.screenshot);

        boost::json::value expected;
        if (c.bilateral) {
            QQuickItem *leftInput =
                ui().findByObjectName(QStringLiteral("answerInput:assesment-left"));
            ASSERT_NE(leftInput, nullptr);
            ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
            // The right side starts with a fresh input and a waiting button.
            ASSERT_TRUE(waitForButton("Confirm Values", false));
            EXPECT_TRUE(header().contains(QLatin1String("Right")));
            EXPECT_TRUE(ui().waitForItem(QStringLiteral("answerInput:assesment-right")));
            EXPECT_FALSE(onScreen(QStringLiteral("answerInput:assesment-left")));
            EXPECT_TRUE(backend->postedAssessmentValues().empty());

            const QString right = answer(c.right, c.rightValue);
            ASSERT_TRUE(waitForButton("Confirm Values", true));
            expected = {
                {std::to_string(c.id),
                 {{"left_value", left.toStdString()}, {"right_value", right.toStdString()}}}};
        } else {
            expected = {{std::to_string(c.id), left.toStdString()}};
        }
        ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

        ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentCompleteContent"), 15s));
        const std::vector<boost::json::value> bodies = posted();
        ASSERT_EQ(bodies.size(), 1u);
        const boost::json::value body =
            boost::json::array{{{"user_id", user}, {"assessment_values", expected}}};
        EXPECT_EQ(bodies[0], body) << boost::json::serialize(bodies[0]);
        EXPECT_EQ(usage().assessmentsSubmitted, 1);
        EXPECT_EQ(usage().assessmentsStarted, 1);
        EXPECT_TRUE(ui().waitForItem(QStringLiteral("See All Assessments")));
        EXPECT_EQ(onScreen(QStringLiteral("nextAssessment")), c.hasNext);
    }
}

// A multiple-choice question without a video lays its choices out in one
// column; with a video, in two.
TEST_F(Answering, MultipleChoiceColumnsFollowTheVideo) {
    const std::pair<QString, int> cases[] = {{"Desk Posture Habits", 1},
                                             {"Seated Thoracic Rotation", 2}};
    int n = 0;
    for (const auto &[entry, columns] : cases) {
        SCOPED_TRACE(entry.toStdString());
        ASSERT_TRUE(openFromList(entry, "columns-" + std::to_string(++n)));
        ASSERT_TRUE(ui().waitForItem(QStringLiteral("multipleChoiceGrid")));
        QQuickItem *grid = ui().findByObjectName(QStringLiteral("multipleChoiceGrid"));
        EXPECT_EQ(grid->property("columns").toInt(), columns);
        EXPECT_EQ(onScreen(QStringLiteral("multipleChoiceVideo")), columns == 2);
    }
}

// "Continue" counts the next assessment as started and replaces the page by
// it (its information sheet opens again); "See All Assessments" goes back to
// the list, which has been fetched again; the back button there leaves the
// module with the counters.
TEST_F(Answering, ContinueThenSeeAllThenLeaveWithTheCounters) {
    ASSERT_TRUE(openFromList("Single Leg Balance", "walker"));
    ASSERT_TRUE(slideTo(QStringLiteral("discreteSlider"), 1.0).has_value());
    ASSERT_TRUE(waitForButton("Confirm Side", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(slideTo(QStringLiteral("discreteSlider"), 0.0 + 1.0 / 3).has_value());
    ASSERT_TRUE(waitForButton("Confirm Values", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentCompleteContent"), 15s));
    EXPECT_EQ(textOn(QStringLiteral("completeTitle")), QStringLiteral("SINGLE LEG BALANCE"));
    EXPECT_TRUE(onScreen(QStringLiteral("Complete")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("nextAssessment")));
    waitUntil([&] { return onScreen(QStringLiteral("kinuVideoPlayerVideo")); }, 10s);
    waitUntil([] { return false; }, 500ms);
    settle(h());
    h().screenshot(QStringLiteral("assessment_complete"));

    QQuickItem *firstPage = h().currentPage();
    ASSERT_TRUE(ui().tap(QStringLiteral("nextAssessment")));
    ASSERT_TRUE(ui().waitFor([&] { return h().currentPage() != firstPage; }));
    EXPECT_EQ(h().currentRouteName(), QStringLiteral("assessment"));
    EXPECT_EQ(h().currentPage()->property("assessmentId").toInt(), 109);
    EXPECT_EQ(h().depth(), 2);
    EXPECT_EQ(usage().assessmentsStarted, 2);
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentCompleteContent")));
    ASSERT_TRUE(closeInfoSheet());

    ASSERT_TRUE(slideTo(QStringLiteral("videoSlider"), 0.5).has_value());
    ASSERT_TRUE(waitForButton("Confirm Side", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(slideTo(QStringLiteral("videoSlider"), 1.0).has_value());
    ASSERT_TRUE(waitForButton("Confirm Values", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("seeAllAssessments"), 15s));
    ASSERT_TRUE(ui().tap(QStringLiteral("seeAllAssessments")));

    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessments")));
    EXPECT_EQ(h().depth(), 1);
    // Both submissions marked the list for reloading: 108 and 109 are done.
    EXPECT_TRUE(ui().waitFor(
        [&] {
            return textOn(QStringLiteral("assessmentCounter")) == QLatin1String("2/7 complete");
        },
        15s));

    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentsBack")));
    ASSERT_TRUE(waitUntil([&] { return h().platform().dismissed == 1; }));
    EXPECT_EQ(
        receiveResult(),
        R"({"assessmentsStarted":2,"assessmentsSubmitted":2,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");
}

// The information sheet opens by itself once per page, again from its
// button, and closes when dragged down; the theme can add a close button.
TEST_F(Answering, InformationSheetOpensOncePerPage) {
    ASSERT_TRUE(open("assessments", "reader", std::nullopt,
                     R"("theme":{"colors":{"show_assessment_preview_close_icon":true}})"));
    ASSERT_TRUE(tapEntry(QStringLiteral("Neck Rotation")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentInfoSheetContent"), 10s));
    EXPECT_TRUE(ui().waitForItem(QStringLiteral("Sit tall and keep your shoulders still")));
    EXPECT_TRUE(ui().waitForItem(QStringLiteral("Powered by")));
    waitUntil([&] { return onScreen(QStringLiteral("kinuVideoPlayerVideo")); }, 10s);
    waitUntil([] { return false; }, 500ms);
    settle(h());
    h().screenshot(QStringLiteral("assessment_info_sheet"));

    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentInfoClose")));
    ASSERT_TRUE(ui().waitForGone(QStringLiteral("assessmentInfoSheetContent")));
    // It does not come back by itself.
    waitUntil([] { return false; }, 1500ms);
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentInfoSheetContent")));

    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentInfoButton")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentInfoSheetContent")));
    settle(h());
    waitUntil([] { return false; }, 400ms);
    ui().fling(ui().findByObjectName(QStringLiteral("assessmentInfoVideo")), QPointF(0, 300));
    EXPECT_TRUE(ui().waitForGone(QStringLiteral("assessmentInfoSheetContent")));
}

// A submission the backend refuses for good keeps the answers and brings the
// button back, and counts nothing; confirming again sends the same values.
TEST_F(Answering, FailedSubmissionKeepsTheAnswersForAnotherTry) {
    ASSERT_TRUE(openFromList("Seated Thoracic Rotation", "unlucky"));
    backend->setFault("/api/v1/assessment_values", {.status = 422});
    ASSERT_TRUE(ui().tap(QStringLiteral("choice:2")));
    ASSERT_TRUE(waitForButton("Confirm Side", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(ui().tap(QStringLiteral("choice:3")));
    ASSERT_TRUE(waitForButton("Confirm Values", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    auto postsTried = [&] {
        int count = 0;
        for (const auto &r : backend->requests()) {
            count += r.method == "POST" && r.path == "/api/v1/assessment_values";
        }
        return count;
    };
    ASSERT_TRUE(ui().waitFor([&] { return postsTried() == 1; }, 15s));
    ASSERT_TRUE(waitForButton("Confirm Values", true));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentCompleteContent")));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentSubmitting")));
    EXPECT_TRUE(header().contains(QLatin1String("Right")));
    EXPECT_EQ(usage().assessmentsSubmitted, 0);

    backend->clearFaults();
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentCompleteContent"), 15s));
    const std::vector<boost::json::value> bodies = posted();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], bodies[0]);
    const boost::json::value values = {{"110", {{"left_value", "2"}, {"right_value", "3"}}}};
    EXPECT_EQ(bodies[1].at(0).at("assessment_values"), values);
    EXPECT_EQ(usage().assessmentsSubmitted, 1);
}

// Opened as the start page, the assessment counts no start, has no next
// one, and its back button leaves the module with the counters.
TEST_F(Answering, AsTheStartPageThereIsNoNextAndBackLeavesTheModule) {
    ASSERT_TRUE(open("assessment", "starter", 111));
    ASSERT_TRUE(closeInfoSheet());
    EXPECT_EQ(usage().assessmentsStarted, 0);
    ASSERT_TRUE(ui().tap(QStringLiteral("No pain")));
    ASSERT_TRUE(waitForButton("Confirm", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    ASSERT_TRUE(ui().waitForItem(QStringLiteral("seeAllAssessments"), 15s));
    settle(h());
    EXPECT_FALSE(onScreen(QStringLiteral("nextAssessment")));
    // There is no list to go back to: the dialog closes and the page stays,
    // and the answer already accepted cannot be sent a second time.
    ASSERT_TRUE(ui().tap(QStringLiteral("seeAllAssessments")));
    ASSERT_TRUE(ui().waitForGone(QStringLiteral("assessmentCompleteContent")));
    EXPECT_EQ(h().currentRouteName(), QStringLiteral("assessment"));
    EXPECT_TRUE(waitForButton("Confirm", false));
    ui().tap(QStringLiteral("assessmentConfirm"), 1s);
    waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(posted().size(), 1u);
    EXPECT_EQ(usage().assessmentsSubmitted, 1);

    // The host restyles the module: the submission stays counted.
    kinu::testing::await(h().host().callModule(
        QStringLiteral("updateTheme"),
        boost::json::value(R"({"theme":{"colors":{"kinu_navy":"#010203"}}})")));
    const ModuleKeys keys = h().container().read(moduleKeysManagerProvider);
    ASSERT_TRUE(keys.colors.has_value());
    EXPECT_TRUE(keys.colors->contains("kinu_navy"));
    EXPECT_EQ(keys.startingPage, "assessment");
    EXPECT_EQ(usage().assessmentsSubmitted, 1);

    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentBack")));
    ASSERT_TRUE(waitUntil([&] { return h().platform().dismissed == 1; }));
    EXPECT_EQ(
        receiveResult(),
        R"({"assessmentsStarted":0,"assessmentsSubmitted":1,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");
}

// With a confirm action (the relief flow's way), the button hands over the
// chosen value as it is: no side switching, no submission, nothing counted.
TEST_F(Answering, APageThatTakesTheAnswersGetsTheValuesInsteadOfASubmission) {
    ASSERT_TRUE(open("assessments", "relief-user"));
    QQuickItem *host = mount(h(), R"(
        import QtQuick
        import Kinu.Components
        Item {
            id: host
            property var received: null
            property int calls: 0
            AssessmentPageModel { id: fetched; assessmentId: "110" }
            AssessmentContent {
                anchors.fill: parent
                visible: fetched.ready
                assessment: fetched.assessment
                takesAnswers: true
                onAnswersTaken: answers => {
                    host.received = answers
                    host.calls += 1
                }
            }
        })");
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(closeInfoSheet());
    ASSERT_TRUE(ui().tap(QStringLiteral("choice:1")));
    ASSERT_TRUE(waitForButton("Confirm Side", true));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    ASSERT_TRUE(waitUntil([&] { return host->property("calls").toInt() == 1; }));
    const QVariant kept = host->property("received");
    const QVariantMap received = kept.metaType() == QMetaType::fromType<QJSValue>()
                                     ? kept.value<QJSValue>().toVariant().toMap()
                                     : kept.toMap();
    EXPECT_EQ(received, (QVariantMap{{"110", "1"}}));
    EXPECT_TRUE(header().contains(QLatin1String("Left")));
    EXPECT_TRUE(waitForButton("Confirm Side", true));
    nextTurn();
    EXPECT_TRUE(backend->postedAssessmentValues().empty());
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentCompleteContent")));
    EXPECT_EQ(usage().assessmentsSubmitted, 0);
    delete host;
}

} // namespace

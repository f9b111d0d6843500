// The relief flow in the real window against the demo backend, on a fake
// clock: the welcome page, an assessment answered once and one per side, two
// exercises in a row, leaving and coming back to the same step, the
// infographic with its ways back and out, a flow that ends at once with its
// closing page, a page the module does not know, and failed requests made
// again from the welcome page; with screenshots of each screen.

#include "assessment_flow_fixture.h"
#include "by_pointer.h"
#include "held_answers.h"
#include "prescription_player_probe.h"

#include <kinu_media/fake_clock.h>
#include <kinu_media/media_providers.h>
#include <kinu_media/video_controller.h>

#include <QtCore/QPointer>

#include <functional>

using namespace kinu;
using namespace kinu::testing;

namespace {

const std::string kZeroUsage =
    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})";

class ReliefFlow : public AssessmentFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    // The welcome page of `reliefId`, as the host opens it.
    bool openWelcome(int reliefId) {
        return open("relief", "relief-user", std::nullopt,
                    R"("reliefId":)" + std::to_string(reliefId));
    }

    bool getStarted() {
        return ui().tap(QStringLiteral("GET STARTED")) &&
               h().waitForRoute(QStringLiteral("relief-flow"));
    }

    // The bodies posted to the flow's endpoint since the last call.
    std::vector<std::string> newSteps(int reliefId) {
        const std::string path = "/api/v1/relief/" + std::to_string(reliefId) + "/next_page";
        std::vector<std::string> bodies;
        const std::vector<demo::RecordedRequest> requests = backend->requests();
        for (std::size_t i = seenRequests; i < requests.size(); ++i) {
            if (requests[i].path == path) {
                bodies.push_back(requests[i].body);
            }
        }
        seenRequests = requests.size();
        return bodies;
    }

    // The player of the flow's exercise step once its run has started.
    PrescriptionContentState *player(const QString &name) {
        PrescriptionContentState *found = nullptr;
        waitUntil(
            [&] {
                found = startedPlayerIn(h().currentPage());
                return found != nullptr && found->name() == name;
            },
            20s);
        return found;
    }

    bool answeredAssessments() {
        const std::vector<demo::RecordedRequest> requests = backend->requests();
        return std::any_of(requests.begin(), requests.end(), [](const demo::RecordedRequest &r) {
            return r.method == "POST" && r.path == "/api/v1/assessment_values";
        });
    }

    std::size_t seenRequests = 0;
};

using ReliefFlowByPointer = ByPointer<ReliefFlow>;
KINU_WITH_EACH_POINTER(ReliefFlowByPointer);

TEST_P(ReliefFlowByPointer, WalksItsStepsAndKeepsItsPlace) {
    ASSERT_TRUE(openWelcome(3));
    EXPECT_TRUE(ui().waitForItem(QStringLiteral("Welcome message")));
    EXPECT_TRUE(
        ui().waitForItem(QStringLiteral("A bit of context to let them know what they're in for.")));
    settle(h());
    h().screenshot(QStringLiteral("relief_welcome"));
    EXPECT_TRUE(newSteps(3).empty()) << "the welcome page asked for the flow";

    // The first step: an assessment answered once.
    // Its answer is held until the loading page has been seen.
    HeldAnswers held(*backend, "/api/v1/relief");
    ASSERT_TRUE(getStarted());
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("reliefFlowLoading")));
    settle(h());
    h().screenshot(QStringLiteral("relief_loading"));
    held.release();
    ASSERT_TRUE(closeInfoSheet());
    EXPECT_EQ(newSteps(3),
              std::vector<std::string>{R"({"current_node":0,"assessment_values":{}})"});
    EXPECT_EQ(textOn(QStringLiteral("assessmentLabel")), QStringLiteral("TOE TOUCH"));
    ASSERT_TRUE(ui().tap(QStringLiteral("Hands reach the shins"), 10s));
    ASSERT_TRUE(
        ui().waitFor([&] { return ui().findByObjectName("assessmentConfirm")->isEnabled(); }));
    // The chosen value's panel opens onto its picture (the empty one: these
    // values have none).
    ASSERT_TRUE(waitForOpenedPanel());
    EXPECT_TRUE(onScreen(QStringLiteral("No image found")));
    settle(h());
    h().screenshot(QStringLiteral("relief_assessment"));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    // The second: an assessment per side, handed over after its first side.
    ASSERT_TRUE(ui().waitFor(
        [&] {
            return textOn(QStringLiteral("assessmentLabel")) ==
                   QStringLiteral("SINGLE LEG BALANCE");
        },
        15s));
    EXPECT_EQ(newSteps(3),
              std::vector<std::string>{R"({"current_node":31,"assessment_values":{"104":"2"}})"});
    ASSERT_TRUE(closeInfoSheet());
    ASSERT_TRUE(slideTo(QStringLiteral("discreteSlider"), 1.0).has_value());
    ASSERT_TRUE(
        ui().waitFor([&] { return ui().findByObjectName("assessmentConfirm")->isEnabled(); }));
    settle(h());
    h().screenshot(QStringLiteral("relief_assessment_two_sided"));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));

    // Two exercises in a row: the first one's player goes before the second
    // one's comes, with its own full timer.
    QPointer<PrescriptionContentState> first = player(QStringLiteral("Glute Bridge"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(newSteps(3), std::vector<std::string>{
                               R"({"current_node":32,"assessment_values":{"104":"2","108":"4"}})"});
    EXPECT_EQ(first->seconds(), 30);
    EXPECT_FALSE(first->hasPrevious());
    EXPECT_EQ(first->currentIndex(), -1);
    clock->advance(12s);
    ASSERT_EQ(first->seconds(), 18);
    ASSERT_TRUE(ui().waitFor([&] { return first->run()->video()->playRequested(); }));
    waitUntil([] { return false; }, 300ms); // the first frames reach the screen
    settle(h());
    h().screenshot(QStringLiteral("relief_prescription"));
    ASSERT_TRUE(ui().tap(QStringLiteral("videoControlsNext")));
    ASSERT_TRUE(ui().waitFor([&] { return first.isNull(); }, 15s)) << "the first player stayed";
    QPointer<PrescriptionContentState> second = player(QStringLiteral("Calf Raise"));
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second->seconds(), 30);
    EXPECT_EQ(newSteps(3), std::vector<std::string>{
                               R"({"current_node":33,"assessment_values":{"104":"2","108":"4"}})"});
    clock->advance(10s);
    ASSERT_EQ(second->seconds(), 20);

    // Back to the welcome page, and GET STARTED shows the same step again,
    // without asking the backend.
    ASSERT_TRUE(ui().tap(QStringLiteral("prescriptionBack")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("relief")));
    ASSERT_TRUE(getStarted());
    second = player(QStringLiteral("Calf Raise"));
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second->seconds(), 30);
    EXPECT_TRUE(newSteps(3).empty());

    // The end of its timer goes on to the infographic, which does not go on.
    clock->advance(30s);
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("reliefInfographic"), 15s));
    EXPECT_EQ(newSteps(3), std::vector<std::string>{
                               R"({"current_node":34,"assessment_values":{"104":"2","108":"4"}})"});
    settle(h());
    h().screenshot(QStringLiteral("relief_infographic"));
    clock->advance(60s);
    waitUntil([] { return false; }, 300ms);
    EXPECT_TRUE(newSteps(3).empty());
    EXPECT_TRUE(ui().find(QStringLiteral("reliefInfographic")) != nullptr);

    // Escape, the back key and its back button return to the welcome page,
    // whose GET STARTED shows it again without asking the backend.
    const std::pair<const char *, std::function<bool()>> ways[] = {
        {"Escape",
         [&] {
             QTest::keyClick(h().window(), Qt::Key_Escape);
             return true;
         }},
        {"the back key",
         [&] {
             QTest::keyClick(h().window(), Qt::Key_Back);
             return true;
         }},
        {"the back button", [&] {
             return ui().tap(QStringLiteral("reliefInfographicBack"));
         }}};
    // Keys reach an active window only; on the test display nothing else
    // makes the window active.
    h().window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h().window()));
    for (const auto &[what, back] : ways) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(back());
        ASSERT_TRUE(h().waitForRoute(QStringLiteral("relief")));
        ASSERT_TRUE(getStarted());
        ASSERT_TRUE(ui().waitForItem(QStringLiteral("reliefInfographic"), 15s));
        EXPECT_TRUE(newSteps(3).empty());
    }

    // Nothing was submitted to the assessments and no counter moved; its
    // close button leaves the module with the counters.
    EXPECT_FALSE(answeredAssessments());
    EXPECT_EQ(usage(), UsageData{});
    ASSERT_TRUE(ui().tap(QStringLiteral("reliefInfographicClose")));
    ASSERT_TRUE(waitUntil([&] { return h().platform().dismissed == 1; }));
    ASSERT_EQ(h().host().hostCalls().size(), 1);
    EXPECT_EQ(h().host().hostCalls()[0].method, "receiveResult");
    EXPECT_EQ(std::string(h().host().hostCalls()[0].arguments.as_string()), kZeroUsage);
}

TEST_F(ReliefFlow, AFlowThatEndsAtOnceShowsTheClosingPage) {
    ASSERT_TRUE(openWelcome(4));
    ASSERT_TRUE(getStarted());
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("Confirmation message"), 15s));
    EXPECT_TRUE(ui().waitForItem(
        QStringLiteral("Based on user responses and re-assessments, giving option to go through "
                       "another circuit or leave for now.")));
    settle(h());
    h().screenshot(QStringLiteral("relief_closing"));

    // "TRY ANOTHER MOVE" can be pressed and changes nothing.
    newSteps(4);
    QQuickItem *tryAnother = ui().findByObjectName(QStringLiteral("reliefTryAnotherMove"));
    ASSERT_NE(tryAnother, nullptr);
    EXPECT_TRUE(tryAnother->isEnabled());
    ASSERT_TRUE(ui().tap(tryAnother));
    waitUntil([] { return false; }, 300ms);
    EXPECT_TRUE(newSteps(4).empty());
    EXPECT_EQ(h().currentRouteName(), QStringLiteral("relief-flow"));
    EXPECT_TRUE(h().host().hostCalls().isEmpty());

    // "LEAVE FOR NOW" leaves the module with the counters untouched.
    ASSERT_TRUE(ui().tap(QStringLiteral("LEAVE FOR NOW")));
    ASSERT_TRUE(waitUntil([&] { return h().platform().dismissed == 1; }));
    ASSERT_EQ(h().host().hostCalls().size(), 1);
    EXPECT_EQ(h().host().hostCalls()[0].method, "receiveResult");
    EXPECT_EQ(std::string(h().host().hostCalls()[0].arguments.as_string()), kZeroUsage);
}

TEST_F(ReliefFlow, APageTheModuleDoesNotKnowShowsTheErrorScreen) {
    ASSERT_TRUE(openWelcome(5));
    ASSERT_TRUE(getStarted());
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
    settle(h());
    h().screenshot(QStringLiteral("relief_error"));
    ASSERT_TRUE(ui().tap(QStringLiteral("GO BACK")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("relief")));
    EXPECT_EQ(h().depth(), 1);
}

// A failed request does not end the flow: GET STARTED on the welcome page
// makes it again, the first page's and a later step's (with its answers).
TEST_F(ReliefFlow, GetStartedAfterAFailureMakesTheFailedRequestAgain) {
    const std::string first = R"({"current_node":0,"assessment_values":{}})";
    const std::string second = R"({"current_node":31,"assessment_values":{"104":"2"}})";
    ASSERT_TRUE(openWelcome(3));
    // The error screen, then back to the welcome page with the backend well.
    auto failThenGoBack = [&] {
        const bool back = ui().waitForItem(QStringLiteral("Something went wrong."), 15s) &&
                          ui().tap(QStringLiteral("GO BACK")) &&
                          h().waitForRoute(QStringLiteral("relief"));
        backend->clearFaults();
        return back;
    };

    backend->setFault("/api/v1/relief", {.status = 500});
    ASSERT_TRUE(getStarted());
    ASSERT_TRUE(failThenGoBack());
    EXPECT_EQ(newSteps(3), std::vector<std::string>{first});
    ASSERT_TRUE(getStarted());
    ASSERT_TRUE(closeInfoSheet());
    EXPECT_EQ(textOn(QStringLiteral("assessmentLabel")), QStringLiteral("TOE TOUCH"));
    EXPECT_EQ(newSteps(3), std::vector<std::string>{first});

    ASSERT_TRUE(ui().tap(QStringLiteral("Hands reach the shins"), 10s));
    ASSERT_TRUE(
        ui().waitFor([&] { return ui().findByObjectName("assessmentConfirm")->isEnabled(); }));
    backend->setFault("/api/v1/relief", {.status = 500});
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(failThenGoBack());
    EXPECT_EQ(newSteps(3), std::vector<std::string>{second});
    ASSERT_TRUE(getStarted());
    ASSERT_TRUE(ui().waitFor(
        [&] {
            return textOn(QStringLiteral("assessmentLabel")) ==
                   QStringLiteral("SINGLE LEG BALANCE");
        },
        15s));
    EXPECT_EQ(newSteps(3), std::vector<std::string>{second});
}

} // namespace

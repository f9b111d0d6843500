// Answering without a network, in the real window against the demo backend:
// the list loaded online, the backend then out of reach; the answers are
// saved on the device (the page says so and the list shows the entry done),
// nothing is counted yet; once the backend is back they arrive once and are
// counted once.

#include "assessment_flow_fixture.h"

#include <services/outbox/outbox_provider.h>

namespace kinu::testing {
namespace {

class OfflineAnswers : public AssessmentFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    bool entryDone(const QString &name) {
        QQuickItem *entry = ui().findByObjectName(QStringLiteral("assessmentEntry:") + name);
        return entry != nullptr && entry->property("completed").toBool();
    }
};

TEST_F(OfflineAnswers, AnAnswerGivenOfflineIsSavedShownDoneAndSentOnceWhenTheBackendIsBack) {
    const QString name = QStringLiteral("Desk Posture Habits");
    ASSERT_TRUE(open("assessments", "offline-user"));
    ASSERT_TRUE(tapEntry(name));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment")));
    ASSERT_TRUE(closeInfoSheet());
    backend->goOffline();

    ASSERT_TRUE(ui().tap(QStringLiteral("choice:2")));
    ASSERT_TRUE(ui().waitFor([&] {
        QQuickItem *button = ui().findByObjectName(QStringLiteral("assessmentConfirm"));
        return button != nullptr && button->isEnabled();
    }));
    ASSERT_TRUE(ui().tap(QStringLiteral("assessmentConfirm")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("completeSavedNote"), 15s));
    EXPECT_EQ(textOn(QStringLiteral("completeStatus")), QStringLiteral("Saved"));
    EXPECT_EQ(textOn(QStringLiteral("completeSavedNote")),
              QStringLiteral("Saved. It will be sent when you are back online."));
    EXPECT_FALSE(onScreen(QStringLiteral("errorGoBack")));
    EXPECT_EQ(usage().assessmentsSubmitted, 0);
    settle(h());
    h().screenshot(QStringLiteral("assessment_saved"));

    ASSERT_TRUE(ui().tap(QStringLiteral("seeAllAssessments")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessments")));
    ASSERT_TRUE(waitForPageInPlace());
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentsList"), 15s));
    ASSERT_TRUE(scrollToEntry(name))
        << h().screenshot(QStringLiteral("offline_list")).toStdString();
    EXPECT_TRUE(ui().waitFor([&] { return entryDone(name); }));
    EXPECT_TRUE(posted().empty());

    // Back: the next sending (after the first wait, at most a second) delivers it.
    backend->comeBack();
    clock->advance(1s, 100ms);
    ASSERT_TRUE(ui().waitFor([&] { return usage().assessmentsSubmitted == 1; }, 15s));
    const std::vector<boost::json::value> bodies = posted();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].at(0).at("user_id"), "offline-user");
    EXPECT_TRUE(h().container().read(outboxProvider)->pending().isEmpty());
    // The list reloads from the backend, which now has the answer.
    ASSERT_TRUE(scrollToEntry(name));
    EXPECT_TRUE(ui().waitFor([&] { return entryDone(name); }));

    clock->advance(10min, 1s);
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(posted().size(), 1u);
    EXPECT_EQ(usage().assessmentsSubmitted, 1);
}

} // namespace
} // namespace kinu::testing

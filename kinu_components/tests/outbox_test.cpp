// The outbox against the demo backend: what a sequence of answers (or no
// answer) does to the requests that arrive, the entries left, the rejected
// list, the count of accepted submissions and the page's status; the order of
// delivery across users; and the back-off's bounds.

#include "features/assessment/provider/assessment_input_provider.h"
#include "features/assessment/provider/delivered_answers.h"
#include "kinu_media/fake_clock.h"
#include "kinu_media/media_providers.h"
#include "persistence/module_keys_manager.h"
#include "persistence/offline/offline_store_provider.h"
#include "persistence/offline/outbox_table.h"
#include "persistence/usage_data_manager.h"
#include "services/network_provider.h"
#include "services/outbox/outbox_policy.h"
#include "services/outbox/outbox_provider.h"

#include <await_task.h>
#include <demo_backend/demo_backend.h>
#include <event_loop.h>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <httplib.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>

#include <memory>
#include <string>
#include <vector>

using namespace kinu;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

const std::string kKey = "outbox-key";
const std::string kValuesPath = "/api/v1/assessment_values";
// How long the module waits for a byte of an answer here.
constexpr int kGiveUpMs = 300;

// What the backend does with one sending.
struct Reply {
    // Late: stored, but answered only after the module gave up waiting.
    enum Kind { Offline, Status, Late } kind = Status;
    int status = 200;
};
const Reply offline{Reply::Offline, 0};
const Reply late{Reply::Late, 0};
Reply status(int code) {
    return {Reply::Status, code};
}

Assessment toeTouch() {
    Assessment a;
    a.id = 111;
    a.label = QStringLiteral("Lower Back Pain Level");
    return a;
}

class OutboxTest : public ::testing::Test {
protected:
    OutboxTest() {
        backend.start();
        open();
    }

    // A module's state on the fixture's folder, as a new run of the module.
    void open(const QString &userId = QStringLiteral("outbox-user")) {
        page = {};
        container.reset();
        container = std::make_unique<state::Container>(std::vector<state::Override>{
            state::overrideWithValue(networkAccessManagerProvider, &manager),
            state::overrideWithValue(offlineStoreFolderProvider, folder.path()),
            state::overrideWithValue(clockProvider, std::shared_ptr<media::Clock>(clock)),
            state::overrideWithValue(
                httpClientProvider,
                std::make_shared<http::HttpClient>(
                    &manager,
                    http::HttpLimits{.transferTimeout = std::chrono::milliseconds(kGiveUpMs)}))});
        configure(userId);
        // As the module does at its start: accepted answers count from then on.
        container->read(deliveredAnswersProvider);
        QObject::connect(outbox().get(), &Outbox::answered, outbox().get(),
                         [this](qint64, int) { ++answered; });
    }
    void configure(const QString &userId) {
        container->read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys({.apiKey = QString::fromStdString(kKey),
                               .userId = userId,
                               .apiBaseUrl = QString::fromStdString(backend.baseUrl())});
    }
    std::shared_ptr<Outbox> outbox() { return container->read(outboxProvider); }
    int submitted() { return container->read(usageDataManagerProvider).assessmentsSubmitted; }
    FormSubmissionStatus pageStatus() {
        return container->read(assessmentInputProvider(toeTouch())).status;
    }

    void apply(const Reply &reply) {
        if (reply.kind == Reply::Offline) {
            if (backend.isRunning()) {
                backend.goOffline();
            }
            return;
        }
        if (!backend.isRunning()) {
            backend.comeBack();
        }
        backend.clearFaults();
        if (reply.kind == Reply::Late) {
            backend.setFault(kValuesPath, {.delayMs = 3 * kGiveUpMs});
        } else if (reply.status != 200) {
            backend.setFault(kValuesPath, {.status = reply.status});
        }
    }

    // Answers on the page and confirms: the first sending.
    void answerAndConfirm(const QString &value) {
        page = container->listen(assessmentInputProvider(toeTouch()), [](auto, auto &) {});
        AssessmentInput &input = container->read(assessmentInputProvider(toeTouch()).notifier());
        input.addAnswer(value);
        input.confirmAnswer();
    }

    // The next sending, once the back-off for `failures` has passed.
    bool nextSending(int failures) {
        const int before = answered;
        clock->advance(outboxRetryDelayCap(failures), 100ms);
        return waitUntil([&] { return answered > before; });
    }

    int postsArrived() const { return static_cast<int>(backend.postedAssessmentValues().size()); }
    // The records the backend holds for `userId` (a record sent again under
    // a new key would replace the first with one of a new id).
    boost::json::array records(const std::string &userId) {
        httplib::Client client(backend.baseUrl());
        const auto response =
            client.Get(kValuesPath + "?user_id=" + userId, {{"Authorization", "Apikey " + kKey}});
        if (!response || response->status != 200) {
            return {};
        }
        return boost::json::parse(response->body).at("result").as_array();
    }
    std::size_t stored(const std::string &userId) { return records(userId).size(); }

    demo::DemoBackend backend{demo::Options{kKey}};
    QNetworkAccessManager manager;
    QTemporaryDir folder;
    std::shared_ptr<media::FakeClock> clock = std::make_shared<media::FakeClock>();
    std::unique_ptr<state::Container> container;
    state::Subscription page;
    int answered = 0;
};

// One submission through a sequence of sendings, each answered as the row
// says; the first is the page's own.
TEST_F(OutboxTest, ASequenceOfAnswersDecidesWhatArrivesWhatStaysAndWhatCounts) {
    const struct Row {
        const char *name;
        std::vector<Reply> replies;
        int postsArrived;
        int entriesLeft;
        int rejected;
        int counted;
        std::size_t stored;
        FormSubmissionStatus page;
    } rows[] = {
        {"accepted at once", {status(200)}, 1, 0, 0, 1, 1, FormSubmissionStatus::success},
        {"no network, then accepted",
         {offline, status(200)},
         1,
         0,
         0,
         1,
         1,
         FormSubmissionStatus::saved},
        {"408, 429 and 5xx are sent again",
         {status(503), status(429), status(408), status(500), status(201)},
         5,
         0,
         0,
         1,
         0,
         FormSubmissionStatus::saved},
        {"still failing: kept",
         {offline, status(502), offline},
         1,
         1,
         0,
         0,
         0,
         FormSubmissionStatus::saved},
        {"another 4xx is final", {status(400)}, 1, 0, 1, 0, 0, FormSubmissionStatus::failure},
        {"final after a wait", {offline, status(422)}, 1, 0, 1, 0, 0, FormSubmissionStatus::saved},
        {"stored, its answer too late: sent again, stored once",
         {late, status(200)},
         2,
         0,
         0,
         1,
         1,
         FormSubmissionStatus::saved},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        backend.reset();
        page = {};
        container.reset();
        folder.remove();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        open();
        answered = 0;
        boost::json::array firstRecords;
        apply(row.replies[0]);
        answerAndConfirm(QStringLiteral("1"));
        ASSERT_TRUE(waitUntil([&] { return answered == 1; }));
        ASSERT_TRUE(waitUntil([&] { return pageStatus() != FormSubmissionStatus::inProgress; }));
        EXPECT_EQ(pageStatus(), row.page);
        for (std::size_t i = 1; i < row.replies.size(); ++i) {
            if (row.replies[i - 1].kind == Reply::Late) {
                // The backend has finished with the sending the module gave up on.
                ASSERT_TRUE(waitUntil([&] { return stored("outbox-user") == 1; }));
                firstRecords = records("outbox-user");
            }
            apply(row.replies[i]);
            ASSERT_TRUE(nextSending(static_cast<int>(i))) << "sending " << i;
        }
        // Nothing more goes out by itself once accepted or refused.
        apply(status(200));
        if (row.entriesLeft == 0) {
            clock->advance(10min, 1s);
            waitUntil([] { return false; }, 100ms);
        }
        EXPECT_EQ(postsArrived(), row.postsArrived);
        EXPECT_EQ(outbox()->pending().size(), row.entriesLeft);
        EXPECT_EQ(outbox()->rejected().size(), row.rejected);
        EXPECT_EQ(submitted(), row.counted);
        EXPECT_EQ(stored("outbox-user"), row.stored);
        if (!firstRecords.empty()) {
            EXPECT_EQ(records("outbox-user"), firstRecords) << "the first record, not a new one";
        }
        if (row.rejected > 0) {
            EXPECT_EQ(outbox()->rejected().front().status, row.replies.back().status);
        }
    }
}

// Answers saved offline by one user, then the host switches users: when the
// backend is back, they arrive in the order they were made, each under the
// user it was made for, and each is counted once, when accepted.
TEST_F(OutboxTest, SavedAnswersGoInTheirOrderUnderTheirOwnUserAfterASwitch) {
    backend.goOffline();
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("2")}) {
        open(QStringLiteral("first-user"));
        answerAndConfirm(value);
        ASSERT_TRUE(waitUntil([&] { return pageStatus() == FormSubmissionStatus::saved; }));
    }
    open(QStringLiteral("second-user"));
    EXPECT_EQ(outbox()->pending().size(), 2);
    // Nothing secret on the disk: the API key is not in the database or its journal.
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(QByteArray::fromStdString(kKey)))
            << name.toStdString();
    }
    EXPECT_EQ(submitted(), 0);
    backend.comeBack();
    outbox()->deliverAfterOpening();
    clock->advance(Outbox::kOpeningDelay, 100ms);
    ASSERT_TRUE(waitUntil([&] { return outbox()->pending().isEmpty(); }));
    const std::vector<std::string> bodies = backend.postedAssessmentValues();
    ASSERT_EQ(bodies.size(), 2u);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const boost::json::value body = boost::json::parse(bodies[i]);
        EXPECT_EQ(body.at(0).at("user_id"), "first-user");
        EXPECT_EQ(body.at(0).at("assessment_values").at("111"), i == 0 ? "1" : "2");
    }
    EXPECT_EQ(submitted(), 2);
    EXPECT_EQ(stored("second-user"), 0u);
    outbox()->deliverNow();
    waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(backend.postedAssessmentValues().size(), 2u);
    EXPECT_EQ(submitted(), 2);
}

// What the host's erasing of a user's data asks of the outbox: that user's
// waiting answers sent first when the backend can be reached, or erased.
TEST_F(OutboxTest, AUsersAnswersAreSentOnAskingOrErasedWithItsData) {
    backend.goOffline();
    for (const QString &user : {QStringLiteral("erased-user"), QStringLiteral("kept-user")}) {
        open(user);
        answerAndConfirm(QStringLiteral("1"));
        ASSERT_TRUE(waitUntil([&] { return pageStatus() == FormSubmissionStatus::saved; }));
    }
    EXPECT_FALSE(kinu::testing::await(outbox()->deliverPendingOf(QStringLiteral("kept-user"))));
    EXPECT_TRUE(outbox()->erase(QStringLiteral("erased-user"), true));
    ASSERT_EQ(outbox()->pending().size(), 1);
    EXPECT_EQ(outbox()->pending().front().userId, QStringLiteral("kept-user"));

    backend.comeBack();
    EXPECT_TRUE(kinu::testing::await(outbox()->deliverPendingOf(QStringLiteral("kept-user"))));
    EXPECT_TRUE(outbox()->pending().isEmpty());
    EXPECT_EQ(stored("kept-user"), 1u);
    EXPECT_EQ(stored("erased-user"), 0u);
    EXPECT_EQ(backend.postedAssessmentValues().size(), 1u);
}

// Refused entries are kept for a look at what was refused, for 30 days.
TEST_F(OutboxTest, RefusedEntriesAreKeptForThirtyDays) {
    OfflineStore &store = *container->read(offlineStoreProvider);
    OutboxTable table(store);
    const qint64 day = 24LL * 60 * 60 * 1000;
    for (const qint64 rejectedMs : {1 * day, 20 * day, 40 * day}) {
        const std::optional<OutboxEntry> entry =
            table.add({.userId = QStringLiteral("u"),
                       .baseUrl = QStringLiteral("b"),
                       .path = QStringLiteral("/p"),
                       .body = QStringLiteral("{}"),
                       .idempotencyKey = QStringLiteral("k%1").arg(rejectedMs),
                       .createdMs = rejectedMs});
        ASSERT_TRUE(entry && table.reject(*entry, 400, rejectedMs));
    }
    QList<qint64> kept;
    for (const RejectedOutboxEntry &rejected : table.rejected()) {
        kept.push_back(rejected.rejectedMs);
    }
    EXPECT_EQ(kept, (QList<qint64>{20 * day, 40 * day}));
    EXPECT_TRUE(table.eraseUser(QStringLiteral("u"), false));
    EXPECT_TRUE(table.rejected().isEmpty());
}

TEST(OutboxPolicy, TheWaitDoublesFromASecondToFiveMinutesWithUpToHalfTakenOff) {
    const struct {
        int failures;
        std::chrono::milliseconds cap;
    } rows[] = {{1, 1s}, {2, 2s}, {3, 4s}, {9, 256s}, {10, 300s}, {1000, 300s}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.failures);
        EXPECT_EQ(outboxRetryDelay(row.failures, 0.0), row.cap);
        EXPECT_EQ(outboxRetryDelay(row.failures, 1.0), row.cap / 2);
        const std::chrono::milliseconds some = outboxRetryDelay(row.failures, 0.3);
        EXPECT_LT(some, row.cap);
        EXPECT_GT(some, row.cap / 2);
    }
    const struct {
        int status;
        OutboxVerdict verdict;
    } answers[] = {{200, OutboxVerdict::Accepted}, {204, OutboxVerdict::Accepted},
                   {0, OutboxVerdict::Retry},      {408, OutboxVerdict::Retry},
                   {429, OutboxVerdict::Retry},    {500, OutboxVerdict::Retry},
                   {503, OutboxVerdict::Retry},    {400, OutboxVerdict::Rejected},
                   {401, OutboxVerdict::Rejected}, {409, OutboxVerdict::Retry},
                   {422, OutboxVerdict::Rejected}, {308, OutboxVerdict::Rejected}};
    for (const auto &answer : answers) {
        EXPECT_EQ(outboxVerdictOf(answer.status), answer.verdict) << answer.status;
    }
}

} // namespace

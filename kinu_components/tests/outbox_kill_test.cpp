// A process killed (a real SIGKILL) at each step of a submission loses no
// answer: the next start sends it again under its key, and the demo backend,
// which honours "Idempotency-Key", stores it once.

#include "kinu_media/fake_clock.h"
#include "kinu_media/media_providers.h"
#include "persistence/module_keys_manager.h"
#include "persistence/offline/offline_store_provider.h"
#include "persistence/usage_data_manager.h"
#include "services/network_provider.h"
#include "services/outbox/outbox_provider.h"

#include <demo_backend/demo_backend.h>
#include <event_loop.h>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <httplib.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>

#include <csignal>
#include <memory>
#include <string>

using namespace kinu;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

// Runs a helper process that submits one answer into the test's folder, kills it at a chosen
// point, then opens a second outbox on the same folder inside the test process to deliver what was
// left. The folder and the backend are the state both runs share: the first carries the waiting
// entry, the second the posts and records being counted. The helper must be dead before the second
// outbox opens, so that only one process works on the folder.
const std::string kKey = "kill-key";
const std::string kUser = "kill-user";
const std::string kValuesPath = "/api/v1/assessment_values";

class OutboxKillTest : public ::testing::Test {
protected:
    OutboxKillTest() { backend.start(); }

    // The backend's records of the user (a record sent again under a new key
    // would replace the first with one of a new id).
    boost::json::array records() {
        httplib::Client client(backend.baseUrl());
        const auto response =
            client.Get(kValuesPath + "?user_id=" + kUser, {{"Authorization", "Apikey " + kKey}});
        // A failed request or a status other than 200 also gives an empty array, so a size of 0
        // does not by itself prove that nothing is stored.
        return response && response->status == 200
                   ? boost::json::parse(response->body).at("result").as_array()
                   : boost::json::array();
    }
    std::size_t stored() { return records().size(); }
    // Counts arrivals, repeats under one key included, and also a request still held; stored()
    // counts what became a record.
    int postsArrived() const { return static_cast<int>(backend.postedAssessmentValues().size()); }

    // The next start of the module on the same folder: what it sends once opened.
    void startAgain() {
        // Declared before the container, so it is destroyed after the objects that use its
        // pointer.
        QNetworkAccessManager manager;
        auto clock = std::make_shared<media::FakeClock>();
        state::Container container({
            state::overrideWithValue(networkAccessManagerProvider, &manager),
            state::overrideWithValue(offlineStoreFolderProvider, folder.path()),
            state::overrideWithValue(clockProvider, std::shared_ptr<media::Clock>(clock)),
        });
        container.read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys({.apiKey = QString::fromStdString(kKey),
                               .userId = QString::fromStdString(kUser),
                               .apiBaseUrl = QString::fromStdString(backend.baseUrl())});
        const std::shared_ptr<Outbox> outbox = container.read(outboxProvider);
        int accepted = 0;
        QObject::connect(outbox.get(), &Outbox::accepted, outbox.get(),
                         [&](const OutboxEntry &) { ++accepted; });
        // An entry missing here was lost with the killed process.
        ASSERT_EQ(outbox->pending().size(), 1) << "the answer is on the disk";
        outbox->deliverAfterOpening();
        // The opening delay runs on the fake clock, so it passes without a real wait.
        clock->advance(Outbox::kOpeningDelay, 100ms);
        ASSERT_TRUE(waitUntil([&] { return outbox->pending().isEmpty(); }));
        // A refused entry leaves pending() too, so an empty list alone would not show acceptance.
        EXPECT_EQ(accepted, 1);
    }

    demo::DemoBackend backend{demo::Options{kKey}};
    QTemporaryDir folder;
};

TEST_F(OutboxKillTest, AProcessKilledAtAnyStepOfASubmissionLosesNothingAndStoresItOnce) {
    const struct {
        const char *stop;
        int postsBeforeTheKill;
    } rows[] = {{"enqueued", 0}, {"sending", 1}, {"accepted", 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stop);
        backend.reset();
        backend.clearFaults();
        // Recreated under the same path, so no entry of the previous row is left to be counted in
        // startAgain().
        ASSERT_TRUE(folder.remove() && QDir().mkpath(folder.path()));
        const bool sending = std::string(row.stop) == "sending";
        if (sending) {
            // Set before the process starts, or its POST could be answered before the kill.
            backend.setFault(kValuesPath, {.hold = true});
        }
        QProcess submitter;
        submitter.start(QStringLiteral(KINU_OUTBOX_SUBMIT),
                        {folder.path(), QString::fromStdString(backend.baseUrl()),
                         QString::fromStdString(kKey), QString::fromStdString(kUser),
                         QString::fromLatin1(row.stop)});
        ASSERT_TRUE(submitter.waitForStarted());
        if (sending) {
            // The helper prints nothing at this stop; the arrival of its POST is the only sign
            // that it got there.
            ASSERT_TRUE(waitUntil([&] { return postsArrived() == 1; }, 20s));
        } else {
            ASSERT_TRUE(waitUntil(
                [&] {
                    // A helper that exits early ends the wait at once, and the comparison of its
                    // output then fails.
                    return submitter.canReadLine() || submitter.state() == QProcess::NotRunning;
                },
                20s));
            ASSERT_EQ(submitter.readLine().trimmed(), QByteArray(row.stop));
        }
        // SIGKILL can't be caught, so no destructor or exit handler of the helper gets to tidy the
        // folder.
        ASSERT_EQ(::kill(static_cast<pid_t>(submitter.processId()), SIGKILL), 0);
        ASSERT_TRUE(submitter.waitForFinished());
        // QProcess reports death by a signal as CrashExit, which rules out a helper that ended by
        // itself.
        EXPECT_EQ(submitter.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(postsArrived(), row.postsBeforeTheKill);
        // The backend handles the held request, and answers a process that is gone.
        backend.clearFaults();
        backend.releaseHeld();
        if (sending) {
            // The record must exist before the snapshot below and before the second sending, which
            // would otherwise have nothing to be matched with.
            ASSERT_TRUE(waitUntil([&] { return stored() == 1; }));
        }

        const boost::json::array before = records();
        EXPECT_EQ(before.size(), static_cast<std::size_t>(row.postsBeforeTheKill));

        startAgain();
        // One more sending per row: 0 + 1 = 1 for "enqueued", 1 + 1 = 2 for the other two, with
        // one record in each case.
        EXPECT_EQ(postsArrived(), row.postsBeforeTheKill + 1);
        EXPECT_EQ(stored(), 1u);
        if (!before.empty()) {
            EXPECT_EQ(records(), before) << "the first record, not a new one";
        }
    }
}

} // namespace

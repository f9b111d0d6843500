// What the user last saw: the stored answers per backend, user and request,
// their age and size limits; and the reads on top of them against a local
// server (a stored answer at once and a fresh request behind it; what a fresh
// answer, a failure and a try-again do; what is never stored).

#include "persistence/offline/last_known_content.h"

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>

#include <memory>
#include <optional>

using namespace kinu;
using kinu::testing::await;
using kinu::testing::TestServer;
using kinu::testing::waitUntil;

namespace {

// Two fixtures build the same layers: a temporary folder, an OfflineStore in it, and on top either
// the bare table, which is handed the time with each call, or a LastKnownContent that reads the
// test's `now`. The read tests let a first read fill the store, change what the server answers and
// read again. That second read returns before its refresh has ended, so they wait for
// isRefreshing() to turn false before they count requests and signals.
constexpr qint64 kDay = 24LL * 60 * 60 * 1000;

// The default storedMs of 1000 is the same moment the first test passes to remember() as the
// current time.
StoredContent content(const QByteArray &body, qint64 storedMs = 1000) {
    return {.status = 200, .contentType = "application/json", .body = body, .storedMs = storedMs};
}

// The defaults let a test name just the part of the key that differs. The table tests send no
// requests, so nothing has to listen at the default base address.
ContentKey key(const QString &request, const QString &user = QStringLiteral("u1"),
               const QString &base = QStringLiteral("http://127.0.0.1:1")) {
    return {.baseUrl = base, .userId = user, .request = request};
}

class StoredContentTable : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Declared after the folder, so the path exists when the store is made and the store is
    // destroyed before the folder is removed.
    std::shared_ptr<OfflineStore> store = std::make_shared<OfflineStore>(folder.path());
};

TEST_F(StoredContentTable, EachBackendUserAndRequestHasItsOwnAnswerAndEraseTakesOneUsersAll) {
    // The request part keeps the percent-encoding of the URL (`u%201`), while the user id is
    // passed separately and stays plain (`u 1`). The base address is scheme, host and port without
    // the path.
    const QUrl url(QStringLiteral("http://127.0.0.1:8080/api/v1/assessment_values?user_id=u%201"));
    EXPECT_EQ(ContentKey::of(url, QStringLiteral("u 1")),
              key(QStringLiteral("/api/v1/assessment_values?user_id=u%201"), QStringLiteral("u 1"),
                  QStringLiteral("http://127.0.0.1:8080")));

    LastKnownContentTable table(store);
    table.remember(key("/a"), content("a"), 1000);
    table.remember(key("/a", "u2"), content("a of u2"), 1000);
    table.remember(key("/a", "u1", "http://other:2"), content("a elsewhere"), 1000);
    table.remember(key("/a?x=1"), content("a with x"), 1000);
    // Same key as the first call, so this replaces its answer: five calls leave four entries.
    table.remember(key("/a"), content("a again", 2000), 2000);

    EXPECT_EQ(table.recall(key("/a"), 3000), content("a again", 2000));
    EXPECT_EQ(table.recall(key("/a", "u2"), 3000), content("a of u2"));
    EXPECT_EQ(table.recall(key("/a", "u1", "http://other:2"), 3000), content("a elsewhere"));
    EXPECT_EQ(table.recall(key("/a?x=1"), 3000), content("a with x"));
    EXPECT_EQ(table.recall(key("/b"), 3000), std::nullopt);

    // The call names no backend, so the entries of u1 go for both base addresses, and the same
    // request of u2 stays.
    table.eraseUser(QStringLiteral("u1"));
    EXPECT_EQ(table.recall(key("/a"), 3000), std::nullopt);
    EXPECT_EQ(table.recall(key("/a", "u1", "http://other:2"), 3000), std::nullopt);
    EXPECT_EQ(table.recall(key("/a", "u2"), 3000), content("a of u2"));
}

TEST_F(StoredContentTable, OldAnswersAreGoneAndOverTheSizeTheLeastRecentlyUsedGoFirst) {
    // Three bodies of ten bytes fill the 30 bytes exactly. Thirty days are 2,592,000,000 ms, more
    // than a 32-bit int holds, so the arithmetic relies on kDay being 64 bits wide.
    LastKnownContentTable table(store, {.maxAgeMs = 30 * kDay, .maxBytes = 30});
    table.remember(key("/old"), content("o", 0), 0);
    // The age limit is inclusive: an answer exactly 30 days old is still given, and one
    // millisecond later it is not.
    EXPECT_EQ(table.recall(key("/old"), 30 * kDay), content("o", 0));
    EXPECT_EQ(table.recall(key("/old"), 30 * kDay + 1), std::nullopt);

    const qint64 now = 31 * kDay;
    // Each call comes one millisecond after the one before, so the order of use has no ties.
    table.remember(key("/1"), content("0123456789", now), now);
    table.remember(key("/2"), content("0123456789", now), now + 1);
    table.remember(key("/3"), content("0123456789", now), now + 2);
    // Reading /1 makes /2 the one used longest ago.
    ASSERT_TRUE(table.recall(key("/1"), now + 3));
    // A fourth body would make 40 bytes. By last use the order is now /2 (now + 1), /3 (now + 2),
    // /1 (now + 3), so dropping /2 alone brings the total back to 30.
    table.remember(key("/4"), content("0123456789", now), now + 4);

    EXPECT_EQ(table.recall(key("/2"), now + 5), std::nullopt);
    EXPECT_TRUE(table.recall(key("/1"), now + 5));
    EXPECT_TRUE(table.recall(key("/3"), now + 5));
    EXPECT_TRUE(table.recall(key("/4"), now + 5));
}

// How often a memory said its content or its offline state changed.
struct Signals {
    // Counting starts here, so make one after the reads that only prepare the test. The
    // connections capture `this` and have no receiver object to end them, so an instance must stay
    // in place and outlive the signals it counts.
    explicit Signals(LastKnownContent &memory) {
        QObject::connect(&memory, &LastKnownContent::contentChanged, [this] { ++changed; });
        QObject::connect(&memory, &LastKnownContent::offlineChanged, [this] { ++offline; });
    }
    int changed = 0;
    int offline = 0;
};

// The reads of one user against a local server; the clock is the test's.
class RememberedReads : public ::testing::Test {
protected:
    // The clock reads `now` at each call, so a test moves the memory's time by changing that
    // field.
    RememberedReads() {
        memory = std::make_shared<LastKnownContent>(store, [this] { return now; });
    }

    QUrl url(const std::string &path) const {
        return QUrl(QString::fromStdString(server.baseUrl() + path));
    }
    // Returns as soon as there is an answer, stored or fresh, and does not wait for a refresh
    // started behind it.
    QByteArray read(const std::string &path) {
        return await(memory->get(http, url(path), {}, QStringLiteral("u1"))).body;
    }
    // Counts over the whole life of the server and compares the complete path, so a test that
    // expects exact numbers needs a path of its own.
    int requestsFor(const std::string &path) {
        int count = 0;
        for (const TestServer::Request &r : server.requests()) {
            count += r.path == path ? 1 : 0;
        }
        return count;
    }
    // A JSON answer holding `text`, and its body.
    static TestServer::Answer ok(const std::string &text) {
        return {.status = 200, .body = json(text).toStdString()};
    }
    // The text goes in without escaping, so it must hold no quotes or backslashes.
    static QByteArray json(const std::string &text) {
        return QByteArray::fromStdString(R"({"result":")" + text + R"("})");
    }

    TestServer server;
    QNetworkAccessManager manager;
    // The 300 ms limit is what turns the answer delayed by 1000 ms into a failure.
    std::shared_ptr<http::HttpClient> http = std::make_shared<http::HttpClient>(
        &manager, http::HttpLimits{.transferTimeout = std::chrono::milliseconds(300)});
    QTemporaryDir folder;
    std::shared_ptr<OfflineStore> store = std::make_shared<OfflineStore>(folder.path());
    qint64 now = 10 * kDay;
    // Declared last and so destroyed first, while the store, the HTTP client and the clock value
    // it works with still exist.
    std::shared_ptr<LastKnownContent> memory;
};

// A first visit answered "first"; on the second the backend gives `then`.
TEST_F(RememberedReads, ASecondVisitDrawsWhatWasStoredAndTheFreshAnswerDecidesWhatFollows) {
    // `changed` and `offline` are what the refresh must signal, and `storedAfter` is the text the
    // third read must return.
    struct Case {
        const char *name;
        TestServer::Answer then;
        bool changed;
        bool offline;
        std::string storedAfter;
    };
    const Case cases[] = {
        {"the same answer", ok("first"), false, false, "first"},
        {"a new answer", ok("second"), true, false, "second"},
        {"a server error", {.status = 500, .body = "{}"}, false, true, "first"},
        {"no answer in time",
         {.status = 200, .body = json("late").toStdString(), .delayMs = 1000},
         false,
         true,
         "first"},
        {"a failure in a success",
         {.status = 200, .body = R"({"success":false})"},
         false,
         true,
         "first"},
        {"a body that is no JSON", {.status = 200, .body = R"({"result":)"}, false, true, "first"},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by the cases. A new path each time (list0, list1 and so on) makes
        // the first read find nothing stored and the request count start at zero.
        const std::string path = "/api/v1/list" + std::to_string(index++);
        // A new memory over the same store, so the offline state of one case does not reach the
        // next.
        memory = std::make_shared<LastKnownContent>(store, [this] { return now; });
        server.answer(path, ok("first"));
        ASSERT_EQ(read(path), json("first"));
        const qint64 firstStored = now;
        // With a day between the visits, shownSince() can tell the time of storing from the time
        // of the failed refresh.
        now += kDay;

        server.answer(path, c.then);
        const Signals heard(*memory);
        EXPECT_EQ(read(path), json("first")) << "not drawn from what was stored";
        ASSERT_TRUE(waitUntil([&] { return !memory->isRefreshing(); }));
        EXPECT_EQ(requestsFor(path), 2);
        EXPECT_EQ(heard.changed, c.changed ? 1 : 0);
        EXPECT_EQ(memory->isOffline(), c.offline);
        EXPECT_EQ(heard.offline, c.offline ? 1 : 0);
        if (c.offline) {
            EXPECT_EQ(memory->shownSince(), QDateTime::fromMSecsSinceEpoch(firstStored));
        }
        // The read a change asks for takes the new answer without asking
        // again; any other read asks again.
        EXPECT_EQ(read(path), json(c.storedAfter));
        // The third read may have started a refresh too; it has to end before its request is
        // counted and the next case replaces the memory.
        ASSERT_TRUE(waitUntil([&] { return !memory->isRefreshing(); }));
        EXPECT_EQ(requestsFor(path), c.changed ? 2 : 3);
    }
}

TEST_F(RememberedReads, TryAgainAsksForWhatFailedAndTheNoticeGoesWhenTheBackendAnswers) {
    server.answer("/api/v1/a", ok("a1"));
    server.answer("/api/v1/b", ok("b1"));
    ASSERT_EQ(read("/api/v1/a"), json("a1"));
    ASSERT_EQ(read("/api/v1/b"), json("b1"));

    server.answer("/api/v1/a", {.status = 503, .body = "{}"});
    server.answer("/api/v1/b", {.status = 503, .body = "{}"});
    read("/api/v1/a");
    read("/api/v1/b");
    ASSERT_TRUE(waitUntil([&] { return !memory->isRefreshing(); }));
    ASSERT_TRUE(memory->isOffline());

    server.answer("/api/v1/a", ok("a2"));
    // Made when the memory is already offline, so the two offline signals expected below are its
    // end and its new beginning.
    const Signals heard(*memory);
    memory->tryAgain();
    // `a` answers, which ends the offline state; `b`, asked for once more as
    // the backend is back, still fails, which begins it again.
    ASSERT_TRUE(waitUntil([&] { return !memory->isRefreshing(); }));
    // Three requests each: the first read, the refresh that failed and the one from trying again.
    EXPECT_EQ(requestsFor("/api/v1/a"), 3);
    EXPECT_EQ(requestsFor("/api/v1/b"), 3);
    EXPECT_EQ(heard.offline, 2);
    EXPECT_TRUE(memory->isOffline());
    // Only `a` got new content; the failure of `b` leaves its stored answer as it was.
    EXPECT_EQ(heard.changed, 1);
    EXPECT_EQ(read("/api/v1/a"), json("a2"));
}

TEST_F(RememberedReads, NothingStoredOrAGeneratedWorkoutGoesToTheBackendAsItIs) {
    const TestServer::Answer failures[] = {{.status = 500, .body = "{}"},
                                           {.status = 200, .body = R"({"success":false})"},
                                           {.status = 200, .body = "{"}};
    for (const TestServer::Answer &failure : failures) {
        SCOPED_TRACE(failure.body);
        server.answer("/api/v1/failing", failure);
        // With no stored answer to fall back on, the caller gets the body of the failure
        // unaltered.
        EXPECT_EQ(read("/api/v1/failing"), QByteArray::fromStdString(failure.body));
        server.answer("/api/v1/failing", ok("now"));
        EXPECT_EQ(read("/api/v1/failing"), json("now")) << "a failure was stored";
        // Without this the next failure would find "now" stored and be hidden behind it.
        memory->eraseUser("u1");
    }

    const std::string generated = "/api/v1/workout_templates/7/generate_workout";
    server.answer(generated, ok("one"));
    EXPECT_EQ(read(generated), json("one"));
    server.answer(generated, ok("two"));
    // A stored answer would have come back as "one" here.
    EXPECT_EQ(read(generated), json("two"));
    EXPECT_FALSE(memory->isOffline());
}

} // namespace

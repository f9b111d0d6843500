// The fault modes that the module's tests use to reach its error paths.
#include "backend_fixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace json = boost::json;

namespace kinu::demo::testing {
namespace {

// The longest matching prefix decides, and prefixes are plain text: "/api/v1/assessments" also
// covers "/api/v1/assessments_dimensions", which is why that path needs an empty Fault to be
// answered normally. The equipment path matches only "/api/" and gets 500, while media lies
// outside all three prefixes.
TEST_F(BackendTest, AStatusFaultAnswersEveryPathUnderItsPrefix) {
    backend->setFault("/api/", Fault{.status = 500});
    backend->setFault("/api/v1/assessments", Fault{.status = 503});
    // A longer prefix with no fault set exempts its paths.
    backend->setFault("/api/v1/assessments_dimensions", Fault{});

    const std::vector<std::pair<std::string, int>> cases = {
        {"/api/v1/assessments", 503},
        {"/api/v1/assessments/101", 503},
        {"/api/v1/assessments_dimensions", 200},
        {"/api/v1/exercises/equipment", 500},
        {"/media/exercises/cat_cow.jpg", 200},
    };
    for (const auto &[target, status] : cases) {
        SCOPED_TRACE(target);
        const auto response = get(target);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, status);
        if (status != 200) {
            EXPECT_EQ(bodyJson(response).at("success"), false);
        }
    }

    // Without faults the path that gave 503 answers normally again.
    backend->clearFaults();
    const auto response = get("/api/v1/assessments");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
}

// The intact answer is fetched before the fault is set, to compare against. The broken one keeps
// status 200 and is a non-empty, strictly shorter beginning of it, so a reader notices the damage
// only when parsing.
TEST_F(BackendTest, AMalformedBodyIsTheRealBodyCutShort) {
    const std::string target = "/api/v1/workout_templates/list?user_id=demo-user";
    const auto real = get(target);
    ASSERT_TRUE(real);

    backend->setFault("/api/v1/workout_templates/list", Fault{.malformedBody = true});
    const auto broken = get(target);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->status, 200);
    EXPECT_FALSE(broken->body.empty());
    EXPECT_TRUE(real->body.starts_with(broken->body));
    EXPECT_LT(broken->body.size(), real->body.size());
    boost::system::error_code error;
    json::parse(broken->body, error);
    EXPECT_TRUE(error);
}

// The clock starts before the request is sent, so the measured time includes the round trip and
// only a lower bound of 300 ms can be asserted.
TEST_F(BackendTest, ADelayHoldsTheAnswerBack) {
    backend->setFault("/api/v1/movement_health/score", Fault{.delayMs = 300});
    const auto started = std::chrono::steady_clock::now();
    const auto response = get("/api/v1/movement_health/score?user_id=demo-user");
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));

    // Another path must come back in under 300 ms, which shows that the delay belongs to its
    // prefix alone.
    const auto undelayed = std::chrono::steady_clock::now();
    ASSERT_TRUE(get("/api/v1/exercises/equipment"));
    EXPECT_LT(std::chrono::steady_clock::now() - undelayed, std::chrono::milliseconds(300));
}

// A paced body takes its length over the rate, whole and unchanged; its
// latency comes first, and paths outside the prefix keep their speed.
TEST_F(BackendTest, APacedBodyArrivesAtTheLinksRate) {
    const std::string target = "/media/exercises/cat_cow.mp4";
    const auto fast = get(target);
    ASSERT_TRUE(fast);
    ASSERT_GT(fast->body.size(), 50'000u);
    const int rate = 250'000;
    backend->setFault("/media/exercises/", Fault{.delayMs = 50, .bytesPerSecond = rate});

    const auto started = std::chrono::steady_clock::now();
    const auto paced = get(target);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(paced);
    EXPECT_EQ(paced->status, 200);
    EXPECT_EQ(paced->body, fast->body);
    // The last piece leaves a fiftieth of a second's worth before the end.
    const auto transfer = std::chrono::milliseconds(paced->body.size() * 1000 / rate - 20);
    EXPECT_GE(elapsed, std::chrono::milliseconds(50) + transfer);

    const auto unpaced = std::chrono::steady_clock::now();
    ASSERT_TRUE(get("/api/v1/exercises/equipment"));
    EXPECT_LT(std::chrono::steady_clock::now() - unpaced, transfer);
}

// Whether the backend has recorded a request for `path`.
bool seen(const DemoBackend &backend, const std::string &path) {
    // The list is kept in a local so that begin() and end() belong to the same vector, even if
    // more requests arrive meanwhile.
    const std::vector<RecordedRequest> requests = backend.requests();
    return std::any_of(requests.begin(), requests.end(),
                       [&](const RecordedRequest &request) { return request.path == path; });
}

// Checks the journal every 5 ms and gives up with false after 10 seconds, so a request that never
// arrives fails the test rather than hanging it.
bool waitUntilSeen(const DemoBackend &backend, const std::string &path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!seen(backend, path)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(BackendTest, AHoldKeepsTheAnswerUntilReleasedOrStopped) {
    const std::string path = "/api/v1/movement_health/score";
    backend->setFault(path, Fault{.hold = true});
    // launch::async forces a thread of its own. A deferred call would not run until held.get(),
    // and waitUntilSeen() would wait in vain.
    auto held = std::async(std::launch::async, [&] { return get(path + "?user_id=demo-user"); });
    ASSERT_TRUE(waitUntilSeen(*backend, path));
    // Other paths are answered meanwhile.
    ASSERT_TRUE(get("/api/v1/exercises/equipment"));
    // A timeout is the expected result here: after 200 ms the request is known to have arrived but
    // still has no answer.
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);

    backend->releaseHeld();
    const auto response = held.get();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);

    // A release as soon as the request shows in the journal lets it go too,
    // though its worker may not have begun to wait yet.
    backend->reset();
    // reset() has emptied the journal, so waitUntilSeen() below cannot be satisfied by the earlier
    // request to the same path.
    auto releasedAtOnce =
        std::async(std::launch::async, [&] { return get(path + "?user_id=demo-user"); });
    ASSERT_TRUE(waitUntilSeen(*backend, path));
    backend->releaseHeld();
    // "Ready" only says that the call has ended, possibly with an error; the next line checks that
    // an answer came.
    ASSERT_EQ(releasedAtOnce.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(releasedAtOnce.get());

    // A request held when the backend stops is let go, so stopping ends.
    backend->reset();
    auto atStop = std::async(std::launch::async, [&] { return get(path + "?user_id=demo-user"); });
    ASSERT_TRUE(waitUntilSeen(*backend, path));
    backend->stop();
    // The response is not checked, since only the end of both stop() and the request matters.
    // TearDown() then calls stop() once more.
    atStop.get();
}

// bytesServed() adds up over requests to the same path, so the second check expects the sum of
// both halves. With a file of 5001 bytes the whole download stops after 2500, and the range from
// 1000 covers 4001 bytes and stops after 2000, which makes 4500 in total.
TEST_F(BackendTest, ADroppedConnectionBreaksOffHalfwayThroughTheBody) {
    const std::string clip = "/media/exercises/cat_cow.mp4";
    const auto size =
        std::filesystem::file_size(backend->options().mediaDir + "/exercises/cat_cow.mp4");
    backend->setFault(clip, Fault{.dropConnection = true});

    // A body that breaks off makes the httplib result false, so there is no status to look at.
    const auto whole = client().Get(clip);
    EXPECT_FALSE(whole);
    EXPECT_EQ(backend->bytesServed(clip), size / 2);

    // A range download breaks off halfway through its own part.
    const auto part = client().Get(clip, {{"Range", "bytes=1000-"}});
    EXPECT_FALSE(part);
    EXPECT_EQ(backend->bytesServed(clip), size / 2 + (size - 1000) / 2);

    // The same for an API answer.
    backend->setFault("/api/v1/assessments", Fault{.dropConnection = true});
    EXPECT_FALSE(get("/api/v1/assessments"));

    // The same clip arrives in full once the fault is gone.
    backend->clearFaults();
    const auto after = client().Get(clip);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->body.size(), size);
}

// The posted path only starts with the fault's prefix, and both parts of the fault apply to it:
// the 502 comes no sooner than 150 ms after sending.
TEST_F(BackendTest, FaultsCombine) {
    backend->setFault("/api/v1/relief", Fault{.status = 502, .delayMs = 150});
    const auto started = std::chrono::steady_clock::now();
    const auto response =
        post("/api/v1/relief/1/next_page", R"({"current_node": 0, "assessment_values": {}})");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 502);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
}

} // namespace
} // namespace kinu::demo::testing

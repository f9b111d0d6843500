// The health score data: the repository's two calls against a loopback
// server, the controller's lists and rebuilds over a scripted repository,
// and the colours of the status squares.

#include "features/health_score/data/health_score_repository.h"
#include "features/health_score/presentation/body_flag_status_color.h"
#include "features/health_score/presentation/health_score_controller.h"
#include "features/health_score/presentation/health_score_spoken_texts.h"
#include "persistence/module_keys_manager.h"
#include "persistence/offline/last_known_content_provider.h"
#include "services/network_provider.h"

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>
#include <plain_error.h>

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>

#include <typeinfo>

using namespace kinu;
using namespace std::chrono_literals;
using kinu::testing::TestServer;

namespace {

// These paths are both where the loopback server is scripted to answer and what the recorded
// requests are compared with. The score path is also spelled out in the expected text of the
// status 500 case, so the two must change together.
const char *kScorePath = "/api/v1/movement_health/score";
const char *kFlagsPath = "/api/v1/body_segments/user_body_flags";

// The outcome of one call: its value as text, or "error: " and the message.
template <class T, class Show> std::string outcome(QCoro::Task<T> task, Show show) {
    // The await sits inside the try because a failed call surfaces there, as the exception the
    // task ended with.
    try {
        return show(kinu::testing::await(std::move(task)));
    } catch (const std::exception &e) {
        // Every failure comes out as a plain error carrying the text.
        EXPECT_TRUE(kinu::testing::isPlainError(e)) << e.what();
        return std::string("error: ") + e.what();
    }
}

// Gives each flag as id:status:label, with a space between flags and the list's order kept, so a
// reordered answer fails the comparison. An empty list gives an empty text.
std::string showFlags(const QList<UserBodyFlag> &flags) {
    std::string text;
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on a short
    // literal joined to a temporary text in optimised builds.
    for (const UserBodyFlag &f : flags) {
        // The text is empty only before the first flag, since every flag appends at least its two
        // colons. No space therefore comes before the first or after the last.
        if (!text.empty()) {
            text.append(" ");
        }
        text.append(std::to_string(f.bodySegmentId))
            .append(":")
            .append(f.status.toStdString())
            .append(":")
            .append(f.label.toStdString());
    }
    return text;
}

// Runs the repository the provider builds over a real network manager, with the base address
// pointed at the loopback server. Only the manager is overridden, so request building, headers and
// envelope reading are all exercised.
class HealthScoreRepositoryCalls : public ::testing::Test {
protected:
    HealthScoreRepositoryCalls()
        : container({state::overrideWithValue(networkAccessManagerProvider, &manager)}) {
        // The keys are set before the repository is first read, so the calls go to the loopback
        // server with "key-1" and not to a default address.
        container.read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys({.apiKey = "key-1",
                               .userId = "user 7",
                               .apiBaseUrl = QString::fromStdString(server.baseUrl())});
        held = container.listen(healthScoreRepositoryProvider, [](auto, auto &) {});
    }
    // Reads through the container at each call instead of keeping a pointer, so a test that
    // changes the keys between calls gets the repository the container holds at that moment.
    std::shared_ptr<IHealthScoreRepository> repository() {
        return container.read(healthScoreRepositoryProvider);
    }

    // The order of these members matters. They are destroyed from the last to the first: the
    // subscription, then the container, and only then the manager the container was given a plain
    // pointer to.
    TestServer server;
    QNetworkAccessManager manager;
    state::Container container;
    state::Subscription held;
};

TEST_F(HealthScoreRepositoryCalls, ScoreFromTheEnvelope) {
    // A null or absent score counts as 0, but a null result is an error. A false success takes its
    // text from error_message, or a fixed text when that is null or absent. The HTTP status comes
    // before the body: the 500 case reports the status and not "down".
    const struct {
        int status;
        const char *body;
        std::string expected;
    } cases[] = {
        {200, R"({"success":true,"result":{"movement_health_score":72},"error_message":null})",
         "72"},
        {200, R"({"success":true,"result":{"movement_health_score":100}})", "100"},
        {200, R"({"success":true,"result":{"movement_health_score":null}})", "0"},
        {200, R"({"success":true,"result":{}})", "0"},
        {200, R"({"success":false,"result":null,"error_message":"No score for this user"})",
         "error: No score for this user"},
        {200, R"({"success":false,"error_message":null})", "error: Error getUserHealthScore"},
        {200, R"({"success":false})", "error: Error getUserHealthScore"},
        {200, R"({"success":"true","result":{"movement_health_score":72}})",
         "error: success: expected a boolean, got a text"},
        {200, R"({"result":{"movement_health_score":72}})", "error: success: missing"},
        {200, R"({"success":true,"result":{"movement_health_score":72.5}})",
         "error: result.movement_health_score: expected an integer, got a real number"},
        {200, R"({"success":true,"result":null})", "error: result: expected an object, got null"},
        {500, R"({"success":false,"error_message":"down"})",
         "error: request to /api/v1/movement_health/score failed with status 500"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        // The scripted answer is replaced before each call, so the same path serves every case.
        server.answer(kScorePath, {c.status, c.body});
        // Every case read from the server, none from what the one before stored.
        container.read(lastKnownContentProvider)->eraseUser("user 7");
        EXPECT_EQ(outcome(repository()->getUserHealthScore("user 7"),
                          [](qint64 v) { return std::to_string(v); }),
                  c.expected);
    }
    // Every case sends the same request, so looking at the last one is enough.
    const TestServer::Request request = server.requests().back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, kScorePath);
    // The id contains a space, and the recorded query is compared with that space intact.
    EXPECT_EQ(request.query, "user_id=user 7");
    // Checked with an assertion because the next line dereferences what find returns, which must
    // not be the end of the map.
    ASSERT_EQ(request.headers.count("authorization"), 1u);
    EXPECT_EQ(request.headers.find("authorization")->second, "Apikey key-1");
}

TEST_F(HealthScoreRepositoryCalls, FlagsFromTheEnvelope) {
    // One bad entry fails the whole list: with the label missing from the second flag, the error
    // names result[1].label and the good first flag is not returned. A null status is reported as
    // missing, and "red" passes through in its own letter case.
    const struct {
        const char *body;
        std::string expected;
    } cases[] = {
        {R"({"success":true,"result":[{"body_segment_id":12,"status":"YELLOW","label":"Thoracic Spine"},
            {"body_segment_id":11,"status":"red","label":"Hips"}]})",
         "12:YELLOW:Thoracic Spine 11:red:Hips"},
        {R"({"success":true,"result":[]})", ""},
        {R"({"success":false,"error_message":"No flags"})", "error: No flags"},
        {R"({"success":false,"error_message":null})", "error: Error getUserBodyFlags"},
        {R"({"success":1,"result":[]})", "error: success: expected a boolean, got an integer"},
        {R"({"success":true,"result":{}})", "error: result: expected a list, got an object"},
        {R"({"success":true,"result":[{"body_segment_id":11,"status":"RED","label":"Hips"},
            {"body_segment_id":12,"status":"GREEN"}]})",
         "error: result[1].label: missing"},
        {R"({"success":true,"result":[{"body_segment_id":"12","status":"GREEN","label":"Neck"}]})",
         "error: result[0].body_segment_id: expected an integer, got a text"},
        {R"({"success":true,"result":[{"body_segment_id":12,"status":null,"label":"Neck"}]})",
         "error: result[0].status: missing"},
        {R"({"success":true,"result":[)", "error: response: not valid JSON"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        server.answer(kFlagsPath, {200, c.body});
        container.read(lastKnownContentProvider)->eraseUser("user 7");
        const std::string got = outcome(repository()->getUserBodyFlags("user 7"), showFlags);
        if (c.expected.ends_with("not valid JSON")) { // the parser's own wording follows
            // rfind with start 0 can match only at the beginning, so this is a "starts with" check
            // that leaves the rest of the message free.
            EXPECT_EQ(got.rfind(c.expected, 0), 0u) << got;
        } else {
            EXPECT_EQ(got, c.expected);
        }
    }
    EXPECT_EQ(server.requests().back().path, kFlagsPath);
    EXPECT_EQ(server.requests().back().query, "user_id=user 7");
}

TEST_F(HealthScoreRepositoryCalls, NoAnswerIsAPlainError) {
    // Port 1 on the local machine is expected to have no listener, so the connection fails and no
    // HTTP status or body ever arrives.
    container.read(moduleKeysManagerProvider.notifier())
        .updateModuleKeys({.apiBaseUrl = "http://127.0.0.1:1"});
    const std::string got =
        outcome(repository()->getUserHealthScore("u"), [](qint64 v) { return std::to_string(v); });
    // Only the prefix is checked, since the wording of a connection failure comes from the network
    // layer.
    EXPECT_EQ(got.rfind("error: ", 0), 0u) << got;
    EXPECT_EQ(got.find("key-1"), std::string::npos) << "no key in a failure text";
}

// A repository that answers from a script, each answer a moment after the
// call, and notes the calls and arrivals in order.
class ScriptedRepository : public IHealthScoreRepository {
public:
    qint64 score = 0;
    QList<UserBodyFlag> flags;
    QMap<QString, QList<UserBodyFlag>> flagsOf; // `flags` for a user not named
    // An empty text means the call succeeds; any other text is thrown as the message of a runtime
    // error.
    QString scoreError, flagsError;
    QMap<QString, int> scoreDelayMs; // 20 for a user not named
    // Mutable because the repository's calls are const. Entries are "score" or "flags" with the
    // user id when a call starts, and "score arrived" when the delay is over; the arrival of flags
    // is not logged.
    mutable QStringList log;

    // The id is taken by value because the coroutine outlives the call that started it. The
    // arrival is logged before the error is looked at, so a failing score call leaves "score
    // arrived" too. The score is read after the delay, so what counts is its value on arrival.
    QCoro::Task<qint64> getUserHealthScore(QString userId) const override {
        log.push_back("score " + userId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(scoreDelayMs.value(userId, 20)));
        log.push_back("score arrived");
        if (!scoreError.isEmpty()) {
            throw std::runtime_error(scoreError.toStdString());
        }
        co_return score;
    }
    // Like the score call, it reads its script after the delay, and an error text wins over any
    // list.
    QCoro::Task<QList<UserBodyFlag>> getUserBodyFlags(QString userId) const override {
        log.push_back("flags " + userId);
        co_await QCoro::sleepFor(5ms);
        if (!flagsError.isEmpty()) {
            throw std::runtime_error(flagsError.toStdString());
        }
        co_return flagsOf.value(userId, flags);
    }
};

// Builds predictable flags with ids from 11 and labels from S0: a count of 2 gives 11 with S0 and
// 12 with S1, both GREEN. Two calls with the same count compare equal, so tests use it both as the
// script and as the expected list.
QList<UserBodyFlag> someFlags(int count) {
    QList<UserBodyFlag> flags;
    for (int i = 0; i < count; ++i) {
        flags.push_back(
            {.bodySegmentId = 11 + i, .status = "GREEN", .label = QString("S%1").arg(i)});
    }
    return flags;
}

// Runs the real controller over the scripted repository. A test sets the script, starts or
// invalidates the controller, and then reads the settled state through loaded().
class HealthScoreControllerRuns : public ::testing::Test {
protected:
    HealthScoreControllerRuns()
        : repository(std::make_shared<ScriptedRepository>())
        , container(
              {state::overrideWithValue(healthScoreRepositoryProvider,
                                        std::shared_ptr<IHealthScoreRepository>(repository))}) {
        // The user is set before anything watches the controller, so its first build already asks
        // for "u1".
        setUser("u1");
    }
    void setUser(const QString &userId) {
        container.read(moduleKeysManagerProvider.notifier()).updateModuleKeys({.userId = userId});
    }
    // Watches the controller (as the page does) until it has settled.
    state::AsyncValue<HealthScoreState> loaded() {
        // Subscribes only on the first use. A later loaded() keeps the same subscription and waits
        // for whatever rebuild is under way.
        if (!watching) {
            watch();
        }
        kinu::testing::waitUntil(
            [&] { return !container.read(healthScoreControllerProvider).isLoading(); });
        return container.read(healthScoreControllerProvider);
    }
    void watch() {
        held = container.listen(healthScoreControllerProvider, [](auto, auto &) {});
        watching = true;
    }
    // Fetched from the container at each use, so no reference is kept across an invalidation.
    HealthScoreController &controller() {
        return container.read(healthScoreControllerProvider.notifier());
    }
    // Counts the flags currently shown, not totalBodyFlags, which stays at the full number. It
    // needs a state that holds a value.
    int listed() {
        return container.read(healthScoreControllerProvider).value().userBodyFlags.size();
    }

    // Shared with the container, so a test can rewrite the script while the controller is using
    // it.
    std::shared_ptr<ScriptedRepository> repository;
    state::Container container;
    state::Subscription held;
    bool watching = false;
};

TEST_F(HealthScoreControllerRuns, ShortListAndFullList) {
    // Up to four flags are shown whole; from five on, the short list holds three. Hence 4 gives 4
    // but 5 gives 3.
    const struct {
        int flags, shortList;
    } cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 3}, {6, 3}, {12, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flags);
        // The score differs in each case, 45 for five flags and 46 for six, so a state left over
        // from the case before would be noticed.
        repository->score = 40 + c.flags;
        repository->flags = someFlags(c.flags);
        container.invalidate(healthScoreControllerProvider);
        const auto value = loaded();
        ASSERT_TRUE(value.hasValue());
        EXPECT_EQ(value.value().score, 40 + c.flags);
        EXPECT_EQ(value.value().totalBodyFlags, c.flags);
        // The short list is the beginning of the full one: with 12 flags it holds S0, S1 and S2.
        EXPECT_EQ(value.value().userBodyFlags, someFlags(c.flags).first(c.shortList));
        controller().setList(true);
        EXPECT_EQ(container.read(healthScoreControllerProvider).value().userBodyFlags,
                  someFlags(c.flags));
        controller().setList(false);
        EXPECT_EQ(listed(), c.shortList);
        // Called twice because setList sets the list it is told to and does not toggle: a second
        // true must leave the full list in place.
        controller().setList(true);
        controller().setList(true);
        EXPECT_EQ(listed(), c.flags);
    }
}

TEST_F(HealthScoreControllerRuns, TheFlagsAreAskedForOnceTheScoreHasArrived) {
    repository->flags = someFlags(2);
    ASSERT_TRUE(loaded().hasValue());
    // The exact log shows that the calls run one after the other. Had they been started together,
    // "flags u1" would stand before "score arrived".
    EXPECT_EQ(repository->log, (QStringList{"score u1", "score arrived", "flags u1"}));
}

TEST_F(HealthScoreControllerRuns, EitherFailureFailsThePage) {
    // A failing score stops the run before the flags are asked for, hence the shorter log. A
    // failing flags call comes after a good score, which is then dropped as well.
    const struct {
        const char *scoreError, *flagsError;
        QStringList calls;
    } cases[] = {
        {"Error getUserHealthScore", "", {"score u1", "score arrived"}},
        {"", "request to /x failed with status 502", {"score u1", "score arrived", "flags u1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scoreError);
        repository->log.clear();
        repository->scoreError = c.scoreError;
        repository->flagsError = c.flagsError;
        repository->flags = someFlags(6);
        container.invalidate(healthScoreControllerProvider);
        const auto value = loaded();
        ASSERT_TRUE(value.hasError());
        EXPECT_FALSE(value.hasValue()) << "nothing of the other call is kept";
        EXPECT_EQ(repository->log, c.calls);
        // setList needs a loaded value: it gives back the stored error.
        try {
            controller().setList(true);
            ADD_FAILURE() << "setList on an error";
        } catch (const std::runtime_error &e) {
            // Picks the message this row scripted: the first character of scoreError is zero
            // exactly when that text is empty, and then the flags error is the one expected.
            EXPECT_EQ(std::string(e.what()),
                      std::string(*c.scoreError != 0 ? c.scoreError : c.flagsError));
        }
    }
}

TEST_F(HealthScoreControllerRuns, ANewUserIdRebuildsWithTheShortList) {
    repository->flags = someFlags(6);
    ASSERT_TRUE(loaded().hasValue());
    controller().setList(true);
    ASSERT_EQ(listed(), 6);

    // Cleared so that the log holds only the calls of the rebuild.
    repository->log.clear();
    repository->score = 90;
    repository->flags = someFlags(5);
    setUser("u2");
    // Gives the change of user a turn of the event loop to reach the controller. Without it,
    // loaded() could find the settled state of "u1" and return that.
    kinu::testing::nextTurn();
    const auto value = loaded();
    ASSERT_TRUE(value.hasValue());
    EXPECT_EQ(repository->log, (QStringList{"score u2", "score arrived", "flags u2"}));
    EXPECT_EQ(value.value().score, 90);
    EXPECT_EQ(value.value().totalBodyFlags, 5);
    // The full list chosen for "u1" does not carry over: five flags are cut to three again.
    EXPECT_EQ(listed(), 3);
    controller().setList(true);
    EXPECT_EQ(container.read(healthScoreControllerProvider).value().userBodyFlags, someFlags(5));

    // Another key than the user id fetches nothing.
    repository->log.clear();
    container.read(moduleKeysManagerProvider.notifier())
        .updateModuleKeys({.userId = "u2", .primaryColor = "#000000"});
    // A rebuild would log "score u2" as soon as it called the repository, before any delay, so a
    // log still empty after two turns means nothing was fetched.
    kinu::testing::nextTurn();
    kinu::testing::nextTurn();
    EXPECT_TRUE(repository->log.isEmpty());
}

TEST_F(HealthScoreControllerRuns, AUserIdChangeDuringAFetchKeepsOnlyTheNewUsersLists) {
    // u1's answers come after u2's.
    repository->scoreDelayMs = {{"u1", 150}, {"u2", 10}};
    // The sizes tell the users apart: six flags can only be from "u1" and four only from "u2".
    repository->flagsOf = {{"u1", someFlags(6)}, {"u2", someFlags(4)}};
    // Starts the fetch without waiting for it, unlike loaded(), so that the user can change while
    // it runs.
    watch();
    kinu::testing::nextTurn(); // u1's score is on its way
    setUser("u2");
    const auto value = loaded();
    ASSERT_TRUE(value.hasValue());
    // Let u1's run end too; its lists must not replace u2's.
    kinu::testing::waitUntil([&] { return repository->log.count("score arrived") == 2; });
    // The score arrival is logged before a run could ask for its flags, which take 5 ms more. This
    // pause leaves time for that and for any late write to the state.
    kinu::testing::await(QCoro::sleepFor(50ms));
    // The full list is compared because setList works from the flags the controller has kept, so a
    // late overwrite of those would show here too.
    controller().setList(true);
    EXPECT_EQ(container.read(healthScoreControllerProvider).value().userBodyFlags, someFlags(4));
}

TEST(BodyFlagStatusColor, ExactStatusesOnly) {
    // Colours are opaque ARGB values. The match is exact: another letter case, a trailing space,
    // an empty text or an unknown status each give black, 0xFF000000.
    const struct {
        const char *status;
        QRgb color;
    } cases[] = {
        {"RED", 0xFFF05449},   {"GREEN", 0xFF38BFA7}, {"YELLOW", 0xFFF1E643}, {"red", 0xFF000000},
        {"Green", 0xFF000000}, {"RED ", 0xFF000000},  {"", 0xFF000000},       {"BLUE", 0xFF000000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bodyFlagStatusColor(c.status), c.color) << c.status;
    }
}

// Each status a colour shows is also said in words; a status without a
// colour is read as the backend wrote it.
TEST(BodyFlagSpokenText, EveryColourHasItsWords) {
    // Here too the match is exact: "red" is not RED, so it is read out as it stands, and an empty
    // status becomes "no status" instead of leaving the label with nothing after it.
    const struct {
        const char *status;
        const char *spoken;
    } cases[] = {
        {"RED", "Hips: needs attention"}, {"YELLOW", "Hips: fair"},
        {"GREEN", "Hips: good"},          {"red", "Hips: red"},
        {"BLUE", "Hips: BLUE"},           {"", "Hips: no status"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bodyFlagSpokenText(QStringLiteral("Hips"), c.status), c.spoken) << c.status;
    }
    EXPECT_EQ(healthScoreSpokenText(72), QStringLiteral("72 of 100"));
}

} // namespace

// The relief flow's controller against a loopback backend: what each step
// posts and which states it passes through, for the first page, answers of
// one and two sides, finished exercises, the end of the flow and its
// failures; and one controller per relief id, kept for the whole run.

#include "features/relief/provider/relief_flow_provider.h"
#include "persistence/module_keys_manager.h"
#include "services/network_provider.h"

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>

#include <gtest/gtest.h>

using namespace kinu;
using kinu::testing::TestServer;

namespace {

// Drives relief flows against a loopback server and compares both sides of each step: the JSON
// body posted and the sequence of states a listener sees. The fixture owns the server, a network
// manager and a state container wired to them, so a step is to set the server's answer, then watch
// or fetch, then read back requests and states. An answer must be set before the step that
// consumes it. Further tests cover flows outliving their listeners, a change of API key, and how
// answers are turned into text.
const char *kAssessment12 = R"({"result":{"node_id":1,"page":{"type":"Assessment","id":12}}})";
// These four answers carry node ids 1 to 4. A step posts as current_node the node of the answer
// before it, so after this one the body must say 2.
const char *kAssessment13 = R"({"result":{"node_id":2,"page":{"type":"Assessment","id":13}}})";
const char *kPrescription204 =
    R"({"result":{"node_id":3,"page":{"type":"Prescription","id":204}}})";
const char *kPrescription203 =
    R"({"result":{"node_id":4,"page":{"type":"Prescription","id":203}}})";

// How a state reads in the tables: "loading", "error", the response's JSON,
// or "loading " and the JSON of the response kept while loading.
std::string describe(const state::AsyncValue<ReliefResponse> &value) {
    // The error is tested first, so a failed state reads "error" even if it still holds an earlier
    // response.
    if (value.hasError()) {
        return "error";
    }
    const ReliefResponse *response = value.valueOrNull();
    const std::string json = response != nullptr ? boost::json::serialize(response->toJson()) : "";
    // Loading with nothing kept is the bare word; with a kept response its JSON follows, which is
    // how the tables tell a first load from a later step.
    if (value.isLoading()) {
        return json.empty() ? "loading" : "loading " + json;
    }
    return json;
}

// One container serves a whole test, so flows with the same relief id share a controller within
// it. Tests that want an untouched flow must use an id not used before.
class ReliefFlow : public ::testing::Test {
protected:
    ReliefFlow()
        : container({state::overrideWithValue(networkAccessManagerProvider, &manager)}) {
        useKey("k");
    }

    // Puts the key and the loopback server's base URL in the module keys, so requests go to the
    // test server. The constructor calls it before any flow is read; calling it again with another
    // key makes the existing flows ask for their first page again.
    void useKey(const QString &key) {
        container.read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys(
                {.apiKey = key, .apiBaseUrl = QString::fromStdString(server.baseUrl())});
    }

    // Used both to set the server's answers and to filter its requests, so the two cannot drift
    // apart. Id 101 gives "/api/v1/relief/101/next_page".
    static std::string pathOf(qint64 reliefId) {
        return "/api/v1/relief/" + std::to_string(reliefId) + "/next_page";
    }

    ReliefFlowController &controller(qint64 reliefId) {
        return container.read(reliefFlowControllerProvider(reliefId).notifier());
    }

    // The bodies posted to the flow's path since `from`.
    std::vector<std::string> postedSince(std::size_t from, qint64 reliefId) {
        std::vector<std::string> bodies;
        // A copy of the request log, so its size and entries stay put during the loop. `from` is a
        // log size taken earlier; if nothing has arrived since, the result is empty.
        const auto requests = server.requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            if (requests[i].path == pathOf(reliefId)) {
                bodies.push_back(requests[i].body);
            }
        }
        return bodies;
    }

    // Watches the flow of `reliefId` as a screen does, recording every state.
    state::Subscription watch(qint64 reliefId, std::vector<std::string> &seen) {
        // The tables expect "loading" as the first entry of a first watch, so the state present at
        // subscription has to be recorded as well as later changes. `seen` is held by reference
        // and must outlive the returned subscription.
        return container.listen(
            reliefFlowControllerProvider(reliefId),
            [&seen](const auto *, const auto &value) { seen.push_back(describe(value)); }, true);
    }

    // Waits for loading to end, whether in a response or an error; the caller checks which. False
    // means the wait ran out.
    bool settled(qint64 reliefId) {
        return kinu::testing::waitUntil(
            [&] { return !container.read(reliefFlowControllerProvider(reliefId)).isLoading(); });
    }

    // The manager goes first, closing its kept-alive connections before the server stops.
    TestServer server;
    QNetworkAccessManager manager;
    // Declared last, so it is destroyed first, while the manager it was given a pointer to still
    // exists.
    state::Container container;
};

// Each row is one flow played through its steps in order, with every step building on the node and
// answers left by the one before. For each step the body posted, the states seen and, where asked,
// the identity of the error are compared.
TEST_F(ReliefFlow, StepsTable) {
    // One step: the backend's next answer, what the screen does (the first
    // watch, or fetchNextPage with its answers), what is posted (nothing when
    // empty) and the states the screen sees.
    struct Step {
        // Empty stands for a failing server: the loop turns it into status 500.
        std::string served;
        bool fetch;
        std::optional<QVariantMap> answers;
        std::string posted;
        std::vector<std::string> seen;
        // Set when the step must end in the very exception the step before ended in, rather than a
        // new one.
        bool sameErrorAsBefore = false;
    };
    struct Row {
        const char *what;
        std::vector<Step> steps;
    };
    // The outer key is the assessment's id. In the posted body the inner map becomes one string,
    // "{left_value: 3, right_value: 4}", not a nested JSON object.
    const QVariantMap twoSided{{"13", QVariantMap{{"left_value", "3"}, {"right_value", "4"}}}};
    const Row rows[] = {
        {"answers of one and two sides, then two exercises, then the end",
         {{kAssessment12,
           false,
           {},
           R"({"current_node":0,"assessment_values":{}})",
           {"loading", R"({"node_id":1,"page":{"type":"Assessment","id":12}})"}},
          {kAssessment13,
           true,
           QVariantMap{{"12", "5"}},
           R"({"current_node":1,"assessment_values":{"12":"5"}})",
           {R"(loading {"node_id":1,"page":{"type":"Assessment","id":12}})",
            R"({"node_id":2,"page":{"type":"Assessment","id":13}})"}},
          {kPrescription204,
           true,
           twoSided,
           R"({"current_node":2,"assessment_values":{"12":"5","13":"{left_value: 3, right_value: 4}"}})",
           {R"(loading {"node_id":2,"page":{"type":"Assessment","id":13}})",
            R"({"node_id":3,"page":{"type":"Prescription","id":204}})"}},
          // A finished exercise adds nothing and sends its own node.
          {kPrescription203,
           true,
           {},
           R"({"current_node":3,"assessment_values":{"12":"5","13":"{left_value: 3, right_value: 4}"}})",
           {R"(loading {"node_id":3,"page":{"type":"Prescription","id":204}})",
            R"({"node_id":4,"page":{"type":"Prescription","id":203}})"}},
          // No node ends the flow, whatever "page" holds.
          {R"({"result":{"node_id":null,"page":{"type":"Assessment","id":12}}})",
           true,
           {},
           R"({"current_node":4,"assessment_values":{"12":"5","13":"{left_value: 3, right_value: 4}"}})",
           {R"(loading {"node_id":4,"page":{"type":"Prescription","id":203}})",
            R"({"node_id":null,"page":{"type":"Assessment","id":12}})"}},
          // From the end there is nowhere to go: nothing is posted.
          {kAssessment12,
           true,
           {},
           "",
           {R"(loading {"node_id":null,"page":{"type":"Assessment","id":12}})", "error"}}}},
        {"a later answer to the same assessment replaces the earlier one",
         {{kAssessment12,
           false,
           {},
           R"({"current_node":0,"assessment_values":{}})",
           {"loading", R"({"node_id":1,"page":{"type":"Assessment","id":12}})"}},
          {kAssessment12,
           true,
           QVariantMap{{"12", "5"}},
           R"({"current_node":1,"assessment_values":{"12":"5"}})",
           {R"(loading {"node_id":1,"page":{"type":"Assessment","id":12}})",
            R"({"node_id":1,"page":{"type":"Assessment","id":12}})"}},
          {kAssessment13,
           true,
           QVariantMap{{"12", "2"}},
           R"({"current_node":1,"assessment_values":{"12":"2"}})",
           {R"(loading {"node_id":1,"page":{"type":"Assessment","id":12}})",
            R"({"node_id":2,"page":{"type":"Assessment","id":13}})"}}}},
        {"an unknown page type fails, and so does every step after it",
         {{R"({"result":{"node_id":1,"page":{"type":"infographic","id":9}}})",
           false,
           {},
           R"({"current_node":0,"assessment_values":{}})",
           {"loading", "error"}},
          {kAssessment12, true, QVariantMap{{"12", "1"}}, "", {"loading", "error"}, true}}},
        {"a node without a page is an invalid response",
         {{R"({"result":{"node_id":1,"page":null}})",
           false,
           {},
           R"({"current_node":0,"assessment_values":{}})",
           {"loading", "error"}}}},
        {"a failed step leaves the answers for the next try",
         {{kAssessment12,
           false,
           {},
           R"({"current_node":0,"assessment_values":{}})",
           {"loading", R"({"node_id":1,"page":{"type":"Assessment","id":12}})"}},
          {"", // a bad status
           true,
           QVariantMap{{"12", "4"}},
           R"({"current_node":1,"assessment_values":{"12":"4"}})",
           {R"(loading {"node_id":1,"page":{"type":"Assessment","id":12}})", "error"}}}},
    };
    // Incremented before use, so the rows run on ids 101, 102 and so on. Each row thus starts with
    // a fresh controller although they share the fixture's container.
    qint64 reliefId = 100;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ++reliefId;
        std::vector<std::string> seen;
        // Lives outside the step loop, so the first step's watch keeps recording during the later
        // fetches. It is declared after `seen`, so it is released before the vector it writes to.
        state::Subscription screen;
        std::exception_ptr lastError;
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const Step &step = row.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            server.answer(pathOf(reliefId), step.served.empty()
                                                ? TestServer::Answer{500, "down"}
                                                : TestServer::Answer{200, step.served});
            // The size of the log before the step acts; what lies beyond it belongs to this step.
            const std::size_t before = server.requests().size();
            // Cleared in place, because the subscription writes to this same vector. Only this
            // step's states remain for the comparison.
            seen.clear();
            if (step.fetch) {
                kinu::testing::await(controller(reliefId).fetchNextPage(step.answers));
            } else {
                screen = watch(reliefId, seen);
                ASSERT_TRUE(settled(reliefId));
            }
            const std::vector<std::string> posted = postedSince(before, reliefId);
            // Whole lists are compared, so a step that posts twice fails just like one that posts
            // the wrong body.
            EXPECT_EQ(posted, step.posted.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{step.posted});
            EXPECT_EQ(seen, step.seen);
            const auto value = container.read(reliefFlowControllerProvider(reliefId));
            if (step.sameErrorAsBefore) {
                // Exception pointers are equal when they refer to the same exception object, so an
                // equal message from a new failure would not pass.
                EXPECT_EQ(value.error(), lastError) << "another error than before";
            }
            // Updated after the comparison, so during a step it holds the error of the step
            // before.
            lastError = value.error();
        }
    }
}

TEST_F(ReliefFlow, EachReliefIdKeepsItsOwnFlowForTheWholeRun) {
    server.answer(pathOf(1), {200, kAssessment12});
    server.answer(pathOf(2), {200, kPrescription204});
    std::vector<std::string> seenOne, seenTwo;
    {
        state::Subscription one = watch(1, seenOne);
        state::Subscription two = watch(2, seenTwo);
        ASSERT_TRUE(settled(1));
        ASSERT_TRUE(settled(2));
        // Changed once both flows have their first page, so only the fetch below can receive it.
        // Flow 2's answer stays as it was.
        server.answer(pathOf(1), {200, kAssessment13});
        kinu::testing::await(controller(1).fetchNextPage(QVariantMap{{"12", "3"}}));
    }
    // The screens are gone; a turn later the flows are still where they were.
    kinu::testing::nextTurn();
    kinu::testing::nextTurn();
    const std::size_t before = server.requests().size();
    EXPECT_EQ(describe(container.read(reliefFlowControllerProvider(1))),
              R"({"node_id":2,"page":{"type":"Assessment","id":13}})");
    EXPECT_EQ(describe(container.read(reliefFlowControllerProvider(2))),
              R"({"node_id":3,"page":{"type":"Prescription","id":204}})");
    // Reading a flow that had been dropped would start it over and post again; an unchanged count
    // shows that the reads above did not.
    EXPECT_EQ(server.requests().size(), before) << "a flow was asked for again";
    EXPECT_EQ(controller(1).assessmentValues(), (QMap<QString, QString>{{"12", "3"}}));
    EXPECT_TRUE(controller(2).assessmentValues().isEmpty());

    // New keys ask for the first page again, with the answers given so far.
    useKey("k2");
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return postedSince(before, 1).size() == 1; }));
    // The flow starts over at node 0 but keeps its answers: the "3" given to assessment 12 before
    // the key changed is sent again.
    EXPECT_EQ(postedSince(before, 1).front(),
              R"({"current_node":0,"assessment_values":{"12":"3"}})");
    ASSERT_TRUE(settled(1));
    // The server still has the answer set for flow 1 earlier, so this restart from node 0 lands on
    // node 2 at once.
    EXPECT_EQ(describe(container.read(reliefFlowControllerProvider(1))),
              R"({"node_id":2,"page":{"type":"Assessment","id":13}})");
    // The last request is the one to look at, since those before the change were sent under the
    // key "k".
    EXPECT_EQ(server.requests().back().headers.find("Authorization")->second, "Apikey k2");
}

TEST(ReliefAnswerText, TextFormsOfAnswers) {
    // A map lists its keys in sorted order, a whole double loses its decimals (2.0 gives "2"), and
    // an invalid variant gives the word "null" rather than an empty text.
    const std::pair<QVariant, QString> rows[] = {
        {QStringLiteral("5"), QStringLiteral("5")},
        {QVariantMap{{"left_value", "3"}, {"right_value", "4"}},
         QStringLiteral("{left_value: 3, right_value: 4}")},
        {QVariant(2.0), QStringLiteral("2")},
        {QVariant(), QStringLiteral("null")},
    };
    for (const auto &[answer, text] : rows) {
        EXPECT_EQ(reliefAnswerText(answer), text) << text.toStdString();
    }
}

} // namespace

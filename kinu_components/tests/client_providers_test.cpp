// The client and assessment providers: what each watches, when it is rebuilt,
// and the counter's states.

#include "features/assessments/provider/assessments_counter_provider.h"
#include "features/assessments/provider/assessments_provider.h"
#include "persistence/module_keys_manager.h"
#include "services/api_client.h"
#include "services/network_provider.h"
#include "services/rest_api_client.h"

#include <kinu_api/resources/assessments_resource.h>

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>

#include <gtest/gtest.h>

using namespace kinu;
using kinu::testing::TestServer;

namespace {

// One assessment inside the "result" envelope, so a successful load makes the counter's total 1.
const char *kList =
    R"({"result":[{"id":1,"partner_id":1,"label":"Squat","assessment_type":"Drop-down",
  "cues":[],"description":"","available_assessment_values":[],"is_bilateral":false,"assessment_thumbnail":"t"}]})";

// Two local servers stand in for two backends, and one container holds the providers under test.
// Pointing apiBaseUrl at one server or the other shows, by which of them records a request, which
// keys a client was built with.
class ClientProviders : public ::testing::Test {
protected:
    // Both servers answer the same three paths, so a test can move from one to the other without a
    // missing answer being mistaken for a provider's failure.
    ClientProviders()
        : container({state::overrideWithValue(networkAccessManagerProvider, &manager)}) {
        for (TestServer *s : {&first, &second}) {
            s->answer("/api/v1/assessments", {200, kList});
            s->answer("/api/v1/assessment_values", {200, R"({"result":[]})"});
            s->answer("/api/v1/assessments_dimensions",
                      {200, R"({"result":{"assessment_series":[],"assessment_categories":[]}})"});
        }
    }
    // Keys go through the notifier, as a change at run time does, so that providers watching them
    // are told.
    void setKeys(ModuleKeys::Patch patch) {
        container.read(moduleKeysManagerProvider.notifier()).updateModuleKeys(patch);
    }
    QString base(TestServer &s) { return QString::fromStdString(s.baseUrl()); }

    // The order of these members matters: the container is built with a pointer to the manager, so
    // it is declared last and destroyed first, while the manager and the servers still exist.
    TestServer first, second;
    QNetworkAccessManager manager;
    state::Container container;
};

TEST_F(ClientProviders, AChangeOfKeysReachesTheNextRequest) {
    setKeys({.apiKey = "key-a", .apiBaseUrl = base(first)});
    kinu::testing::await(container.read(apiClientProvider)->assessmentsResource().getAssessments());
    // The client is read from the provider anew after this change. One request on each server,
    // each with its own key, shows that address and key changed together.
    setKeys({.apiKey = "key-b", .apiBaseUrl = base(second)});
    kinu::testing::await(container.read(apiClientProvider)->assessmentsResource().getAssessments());
    ASSERT_EQ(first.requests().size(), 1u);
    ASSERT_EQ(second.requests().size(), 1u);
    EXPECT_EQ(first.requests()[0].headers.find("Authorization")->second, "Apikey key-a");
    EXPECT_EQ(second.requests()[0].headers.find("Authorization")->second, "Apikey key-b");
}

TEST_F(ClientProviders, ABaseUrlTheKeyMayNotGoToFailsBothClients) {
    // In turn: an IPv6 host without its closing bracket, plain http to a host that is not
    // loopback, and a scheme other than http or https. Reading the provider throws, before any
    // request is made.
    for (const char *baseUrl : {"http://[::1", "http://backend.example", "ftp://127.0.0.1"}) {
        setKeys({.apiBaseUrl = baseUrl});
        EXPECT_THROW(container.read(apiClientProvider), InvalidBaseUrl) << baseUrl;
        EXPECT_THROW(container.read(restClientProvider), InvalidBaseUrl) << baseUrl;
    }
}

TEST_F(ClientProviders, TheSecondClientReadsTheKeysOnceWhenBuilt) {
    setKeys({.apiKey = "k1", .apiBaseUrl = "https://h1"});
    {
        state::Subscription held = container.listen(restClientProvider, [](auto, auto &) {});
        setKeys({.apiKey = "k2", .apiBaseUrl = "https://h2"});
        // Gives a rebuild the chance to happen, so the old values below mean that none was due.
        kinu::testing::nextTurn();
        EXPECT_EQ(container.read(restClientProvider).baseUrl(), "https://h1");
        EXPECT_EQ(container.read(restClientProvider).defaultHeaders().value("authorization"),
                  "Apikey k1");
    }
    kinu::testing::nextTurn(); // nothing watches it any more: dropped
    // Checked before the read that follows, since reading builds the provider again, this time
    // from the k2 keys.
    EXPECT_FALSE(container.exists(restClientProvider));
    EXPECT_EQ(container.read(restClientProvider).baseUrl(), "https://h2");
}

TEST_F(ClientProviders, TheListWatchesOnlyTheUserIdAndTheCounterFollowsIt) {
    setKeys({.userId = "u1", .apiBaseUrl = base(first)});
    std::vector<AssessmentsCounter> counts;
    // The final true delivers the current value at once; counts.back() below needs at least one
    // element.
    state::Subscription counter = container.listen(
        assessmentsCounterProvider, [&](auto, const AssessmentsCounter &c) { counts.push_back(c); },
        true);
    EXPECT_EQ(counts.back(), (AssessmentsCounter{0, 0})); // loading
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return counts.back().total == 1; }));
    // The count may settle before the last of the list's requests has reached the server.
    kinu::testing::waitUntil([&] { return first.requests().size() >= 4; });
    // Taken once the first load has settled, as the baseline for the check that nothing is fetched
    // again.
    const std::size_t requests = first.requests().size();
    EXPECT_EQ(requests, 4u);

    // The user id is the same and only the colour is new. Two turns leave room for a change to
    // pass through the providers and start a request.
    setKeys({.userId = "u1", .primaryColor = "#000000", .apiBaseUrl = base(first)});
    kinu::testing::nextTurn();
    kinu::testing::nextTurn();
    EXPECT_EQ(first.requests().size(), requests) << "another key does not refetch";

    // The failing answer is set before the user id changes, because that change starts the new
    // fetch.
    first.answer("/api/v1/assessments", {500, "down"});
    setKeys({.userId = "u2", .apiBaseUrl = base(first)});
    // Waits on the list and not on the counter, whose {0, 0} would look the same while loading as
    // after a failure.
    ASSERT_TRUE(
        kinu::testing::waitUntil([&] { return container.read(assessmentsProvider).hasError(); }));
    kinu::testing::nextTurn();
    EXPECT_EQ(counts.back(), (AssessmentsCounter{0, 0}));
    try {
        // The error is held as an exception pointer, so its type can be told only by throwing it
        // again.
        std::rethrow_exception(container.read(assessmentsProvider).error());
    } catch (const GetAssessmentsFailure &) {
    } catch (...) {
        ADD_FAILURE() << "expected GetAssessmentsFailure";
    }
}

} // namespace

// The relief flow's endpoint against a loopback server: the request it posts,
// the records it reads (exact page types, a node without a page refused, the
// end of the flow whatever its page holds) and the failure label with its
// placeholder.

#include "kinu_api/tests/test_server.h"

#include <kinu_api/api_client_error.h>
#include <kinu_api/kinu_api.h>
#include <kinu_api/resources/relief_resource.h>

#include <await_task.h>

#include <gtest/gtest.h>

using namespace kinu;
using kinu::testing::TestServer;

namespace {

// Fixture for the tests that talk to a server. GoogleTest builds a new object for each test, so
// answers set and requests recorded in one test are not seen by the next.
class ReliefResourceTest : public ::testing::Test {
protected:
    // The HttpClient holds a raw pointer to the fixture's manager, so the returned object must not
    // be used after the fixture is gone. Each call builds a separate client on that same manager.
    std::shared_ptr<KinuApi> api() {
        return std::make_shared<KinuApi>(QStringLiteral("key-1"),
                                         QString::fromStdString(server.baseUrl()),
                                         std::make_shared<http::HttpClient>(&manager));
    }

    // The manager goes first, closing its kept-alive connections before the server stops.
    TestServer server;
    QNetworkAccessManager manager;
};

TEST_F(ReliefResourceTest, PostsTheNodeThenEveryAnswerToTheFlowsPath) {
    // The 42 in this path is the relief id passed to nextPage below; the 7 passed beside it
    // travels in the body instead.
    server.answer("/api/v1/relief/42/next_page",
                  {200, R"({"result":{"node_id":3,"page":{"type":"Prescription","id":204}}})"});
    // QMap iterates in key order, so "12" is written before "13" and the body can be compared as
    // exact text. The second value only looks like an object: it is a string and is sent quoted.
    const QMap<QString, QString> values{{"12", "5"}, {"13", "{left_value: 3, right_value: 4}"}};
    // The temporary from api() lives until the end of the full expression, so the client outlasts
    // the awaited call.
    const ReliefResponse response = kinu::testing::await(
        api()->reliefResource().nextPage(values, 7, 42, http::IdempotencyKey::create()));
    EXPECT_EQ(response, (ReliefResponse{3, Page{PageType::prescription, 204}}));

    // Plain auto takes a copy, so the checks below do not depend on how long the server's list
    // lives.
    const auto post = server.requests().back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, R"({"current_node":7,"assessment_values":{"12":"5",)"
                         R"("13":"{left_value: 3, right_value: 4}"}})");
    EXPECT_EQ(post.headers.find("content-type")->second, "application/json");
    // The fixture hands over the bare "key-1"; the "Apikey " in front of it is added by the
    // client.
    EXPECT_EQ(post.headers.find("Authorization")->second, "Apikey key-1");
    // A fresh flow sends an empty object, not null or a missing key.
    EXPECT_EQ(ReliefResource::nextPageBody({}, 0),
              QStringLiteral(R"({"current_node":0,"assessment_values":{}})"));
}

// Every row posts to the same path, so the test relies on a later answer for a path taking the
// place of the earlier one.
TEST_F(ReliefResourceTest, ResponseTable) {
    // The message names the route with its placeholder, although the rows post to relief 5.
    const std::string label = "POST /api/v1/relief/:reliefId/next_page";
    // The body is echoed between quotes with its own quotes left unescaped, so a failing row must
    // repeat its body character for character.
    const auto invalid = [&](const std::string &body) {
        return label + " returned invalid response \"" + body + "\"";
    };
    // A row holds either an expected record or an error text. ReliefResponse{} is not the same as
    // nullopt: it is a successful read whose node and page are both empty, the end of the flow,
    // while nullopt means the call threw.
    struct Row {
        std::string what;
        TestServer::Answer answer;
        std::optional<ReliefResponse> expected; // none: fails with `error`
        std::string error;
    };
    const Row rows[] = {
        {"an assessment page",
         {200, R"({"result":{"node_id":1,"page":{"type":"Assessment","id":12}}})"},
         ReliefResponse{1, Page{PageType::assessment, 12}}},
        {"an infographic page",
         {200, R"({"result":{"node_id":2,"page":{"type":"Infographic","id":901}}})"},
         ReliefResponse{2, Page{PageType::infographic, 901}}},
        {"the end", {200, R"({"result":{"node_id":null,"page":null}})"}, ReliefResponse{}},
        {"the end with both keys missing", {200, R"({"result":{}})"}, ReliefResponse{}},
        {"the end with a page still given",
         {200, R"({"result":{"node_id":null,"page":{"type":"Assessment","id":12}}})"},
         ReliefResponse{std::nullopt, Page{PageType::assessment, 12}}},
        // No node ends the flow, so a page that cannot be read is left out.
        {"the end with a page of a type the module does not know",
         {200, R"({"result":{"node_id":null,"page":{"type":"Video","id":1}}})"},
         ReliefResponse{}},
        {"the end with a page that is no object",
         {200, R"({"result":{"page":"Infographic"}})"},
         ReliefResponse{}},
        {"a lower-case type",
         {200, R"({"result":{"node_id":2,"page":{"type":"infographic","id":901}}})"},
         std::nullopt,
         invalid(R"({"result":{"node_id":2,"page":{"type":"infographic","id":901}}})")},
        {"an unknown type",
         {200, R"({"result":{"node_id":2,"page":{"type":"Video","id":1}}})"},
         std::nullopt,
         invalid(R"({"result":{"node_id":2,"page":{"type":"Video","id":1}}})")},
        {"a null type",
         {200, R"({"result":{"node_id":2,"page":{"type":null,"id":1}}})"},
         std::nullopt,
         invalid(R"({"result":{"node_id":2,"page":{"type":null,"id":1}}})")},
        {"an id as text",
         {200, R"({"result":{"node_id":2,"page":{"type":"Assessment","id":"1"}}})"},
         std::nullopt,
         invalid(R"({"result":{"node_id":2,"page":{"type":"Assessment","id":"1"}}})")},
        {"a node as text",
         {200, R"({"result":{"node_id":"2","page":{"type":"Assessment","id":1}}})"},
         std::nullopt,
         invalid(R"({"result":{"node_id":"2","page":{"type":"Assessment","id":1}}})")},
        {"a node without a page",
         {200, R"({"result":{"node_id":2,"page":null}})"},
         std::nullopt,
         invalid(R"({"result":{"node_id":2,"page":null}})")},
        {"no result", {200, R"({"node_id":2})"}, std::nullopt, invalid(R"({"node_id":2})")},
        {"a bad status",
         {500, "boom"},
         std::nullopt,
         label + R"( returned status 500 with the following response: "boom")"},
    };
    auto client = api();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        server.answer("/api/v1/relief/5/next_page", row.answer);
        // Both results start empty for each row. A throw leaves read at nullopt and a success
        // leaves error as "", so the two comparisons below fit either kind of row, and an
        // unexpected outcome fails both.
        std::optional<ReliefResponse> read;
        std::string error;
        // Just ApiClientError is turned into text; an exception of another type leaves the loop
        // and fails the test, with the remaining rows not run.
        try {
            read = kinu::testing::await(
                client->reliefResource().nextPage({}, 0, 5, http::IdempotencyKey::create()));
        } catch (const ApiClientError &e) {
            error = e.message().toStdString();
        }
        EXPECT_EQ(read, row.expected);
        EXPECT_EQ(error, row.error);
    }
}

// Needs no server, hence no fixture. The round trip covers a full record and the end of the flow.
TEST(ReliefRecords, WritersProduceWhatTheReadersRead) {
    for (const ReliefResponse &response :
         {ReliefResponse{4, Page{PageType::prescription, 204}}, ReliefResponse{}}) {
        EXPECT_EQ(ReliefResponse::fromJson(response.toJson()), response);
    }
    // A round trip would still pass if writer and reader shared the same wrong key, so the exact
    // text is pinned too. An empty record writes both keys as null, though the reader also accepts
    // them missing.
    EXPECT_EQ(boost::json::serialize(ReliefResponse{}.toJson()), R"({"node_id":null,"page":null})");
    EXPECT_EQ(boost::json::serialize(Page{PageType::infographic, 9}.toJson()),
              R"({"type":"Infographic","id":9})");
}

} // namespace

// The second client: URL building, the default header, status checks, and
// the envelope reading its users share.

#include "kinu_api/tests/test_server.h"

#include <kinu_api/rest/envelope.h>
#include <kinu_api/rest/rest_client.h>

#include <await_task.h>
#include <plain_error.h>

#include <gtest/gtest.h>

using namespace kinu;
using kinu::testing::TestServer;

namespace {

// Each row joins base, path and query. Doubled slashes fold in the path but not after the scheme:
// "//base//" with "//api/v1/x" gives "/base/api/v1/x". A query already in the base stays and comes
// first, as in "?tenant=1&k=v".
TEST(RestClient, UrlsKeepTheBasePathAndFoldDoubledSlashes) {
    struct Row {
        const char *base;
        const char *path;
        QMap<QString, QString> query;
        const char *url;
    } rows[] = {
        {"https://h:1",
         "/api/v1/exercises/equipment",
         {},
         "https://h:1/api/v1/exercises/equipment"},
        {"https://h:1/base/", "/api/v1/x", {}, "https://h:1/base/api/v1/x"},
        {"http://[::1]:1//base//", "//api/v1/x", {}, "http://[::1]:1/base/api/v1/x"},
        {"https://h", "/a", {{"user_id", "a b&c"}}, "https://h/a?user_id=a%20b%26c"},
        {"https://h/?tenant=1", "", {{"k", "v"}}, "https://h/?tenant=1&k=v"},
    };
    for (const Row &row : rows) {
        // No request is sent, so a null HTTP client is enough here.
        RestClient client(row.base, {}, nullptr);
        // Full encoding shows that the "&" inside a value became %26; left bare, it would start a
        // second parameter.
        EXPECT_EQ(client.requestUrl(row.path, row.query).toString(QUrl::FullyEncoded), row.url)
            << row.base << " + " << row.path;
    }
}

// Fixture whose clients are given the whole authorization header, prefix included, as a default
// header.
class RestAgainstServer : public ::testing::Test {
protected:
    // The suffix becomes part of the base URL, which lets a test place the API below a path such
    // as "/prefix".
    RestClient client(const std::string &suffix = "") {
        return RestClient(QString::fromStdString(server.baseUrl() + suffix),
                          {{"authorization", "Apikey k-9"}},
                          std::make_shared<http::HttpClient>(&manager));
    }
    // Members are destroyed in reverse order, so the server, declared first, is still there while
    // the manager closes its connections.
    TestServer server;
    QNetworkAccessManager manager;
};

TEST_F(RestAgainstServer, SendsTheHeaderAndRaisesBadStatuses) {
    // The answer is registered under the joined path: "/prefix" comes from the base, the rest from
    // the call.
    server.answer("/prefix/api/v1/ok", {200, R"({"success":true,"result":[1,2]})"});
    const boost::json::value body =
        kinu::testing::await(client("/prefix").get("/api/v1/ok", {{"user_id", "u"}}));
    // get returns the document whole; the envelope's success and result are not unwrapped at this
    // level.
    EXPECT_EQ(boost::json::serialize(body), R"({"success":true,"result":[1,2]})");
    const auto request = server.requests().back();
    EXPECT_EQ(request.path, "/prefix/api/v1/ok");
    EXPECT_EQ(request.query, "user_id=u");
    EXPECT_EQ(request.headers.find("authorization")->second, "Apikey k-9");

    server.answer("/api/v1/created", {201, R"({"success":true,"result":0})"});
    EXPECT_NO_THROW(kinu::testing::await(client().get("/api/v1/created")));
    // 199 and 300 lie just outside the 2xx range on either side, so an error of one in either
    // bound shows up here.
    for (int status : {199, 300, 404, 500}) {
        server.answer("/api/v1/bad", {status, "{}"});
        EXPECT_THROW(kinu::testing::await(client().get("/api/v1/bad")), RestStatusError) << status;
    }
}

// The status is judged before the body: the 500 row says success true and still fails. A missing
// or null error_message falls back to "Error " plus the operation name passed in.
TEST_F(RestAgainstServer, EnvelopeTable) {
    // Returns just the number of elements. The path lets asArray name the place in its message, as
    // in "result: expected a list, got an object".
    auto readInts = [](const boost::json::value &v, const json::Path &path) {
        return json::asArray(v, path).size();
    };
    struct Row {
        int status;
        const char *body;
        const char *error; // nullptr: success
        const char *contentType = "application/json; charset=utf-8";
    } rows[] = {
        {200, R"({"success":true,"result":[1,2,3]})", nullptr},
        {200, R"({"success":false,"error_message":"No equipment"})", "No equipment"},
        // JSON without a charset is UTF-8.
        {200, R"({"success":false,"error_message":"No café"})", "No café", "application/json"},
        {200, R"({"success":false})", "Error fetchEquipment"},
        {200, R"({"success":false,"error_message":null})", "Error fetchEquipment"},
        {500, R"({"success":true,"result":[]})",
         "request to /api/v1/equipment failed with status 500"},
        {200, R"({"result":[]})", "success: missing"},
        {200, R"({"success":true,"result":{}})", "result: expected a list, got an object"},
    };
    for (const Row &row : rows) {
        server.answer("/api/v1/equipment", {row.status, row.body, row.contentType});
        try {
            const std::size_t n = kinu::testing::await(envelopeGet<std::size_t>(
                client(), "fetchEquipment", "/api/v1/equipment", {}, readInts));
            // Reached when the call did not throw, so a row that expected an error fails here. The
            // count of 3 fits the one successful row, [1,2,3]; a new one with another length needs
            // its own count.
            EXPECT_EQ(row.error, nullptr) << row.body;
            EXPECT_EQ(n, 3u);
        } catch (const std::runtime_error &e) {
            // ASSERT leaves the test at once, because the comparison below must not be given a
            // null pointer as its text.
            ASSERT_NE(row.error, nullptr) << row.body << " failed with " << e.what();
            EXPECT_EQ(std::string(e.what()), row.error);
            // The catch also takes classes derived from std::runtime_error, so reaching it says
            // nothing about the exact type.
            EXPECT_TRUE(kinu::testing::isPlainError(e)) << "a plain error is raised";
        }
    }
    // A transport failure arrives as a plain error carrying its text.
    RestClient offline("http://127.0.0.1:1", {}, std::make_shared<http::HttpClient>(&manager));
    EXPECT_THROW(kinu::testing::await(
                     envelopeGet<std::size_t>(offline, "fetchEquipment", "/x", {}, readInts)),
                 std::runtime_error);
}

} // namespace

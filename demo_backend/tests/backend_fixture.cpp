/*
 * Starts one backend per test and wraps HTTP calls to it. Requests flow from get() or post()
 * through a new client with the key attached, and resultOf() and postResult() then check the
 * status and unwrap "result". Failures in these helpers are recorded without ending the test, and
 * the caller receives a JSON null instead.
 */
#include "backend_fixture.h"

namespace json = boost::json;

namespace kinu::demo::testing {

// client() reads the port from the running backend, so no request can be made before start().
void BackendTest::SetUp() {
    backend = std::make_unique<DemoBackend>(Options{kApiKey});
    backend->start();
}

// A test may already have stopped the backend itself, as the hold test does, so this can be the
// second stop().
void BackendTest::TearDown() {
    backend->stop();
}

// Every call opens its own connection, so requests from several threads share no client. An answer
// that takes over 10 seconds to arrive counts as an error.
httplib::Client BackendTest::client() const {
    httplib::Client client("127.0.0.1", backend->port());
    client.set_read_timeout(10, 0);
    return client;
}

httplib::Headers BackendTest::authorised() const {
    return {{"Authorization", std::string("Apikey ") + kApiKey}};
}

httplib::Result BackendTest::get(const std::string &target) const {
    return client().Get(target, authorised());
}

httplib::Result BackendTest::post(const std::string &path, const std::string &body) const {
    return client().Post(path, authorised(), body, "application/json");
}

json::value BackendTest::resultOf(const std::string &target) const {
    const auto response = get(target);
    if (!response) {
        ADD_FAILURE() << "GET " << target << " failed: " << httplib::to_string(response.error());
        // ASSERT macros need a void function, so the failure is added by hand and null returned.
        return nullptr;
    }
    EXPECT_EQ(response->status, 200) << target << ": " << response->body;
    const json::value body = bodyJson(response);
    if (!body.is_object() || !body.as_object().contains("result")) {
        ADD_FAILURE() << target << " has no \"result\": " << response->body;
        return nullptr;
    }
    return body.at("result");
}

json::value BackendTest::postResult(const std::string &path, const std::string &body) const {
    const auto response = post(path, body);
    if (!response) {
        ADD_FAILURE() << "POST " << path << " failed: " << httplib::to_string(response.error());
        return nullptr;
    }
    EXPECT_EQ(response->status, 200) << path << ": " << response->body;
    const json::value parsed = bodyJson(response);
    // Unlike resultOf(), a missing "result" gives null without a failure of its own; the caller
    // has to check the value.
    return parsed.is_object() && parsed.as_object().contains("result") ? parsed.at("result")
                                                                       : json::value();
}

json::value bodyJson(const httplib::Result &result) {
    if (!result) {
        return nullptr;
    }
    boost::system::error_code error;
    json::value value = json::parse(result->body, error);
    return error ? json::value() : value;
}

} // namespace kinu::demo::testing

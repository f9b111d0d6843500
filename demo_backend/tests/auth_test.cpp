// Every /api/ request needs "Authorization: Apikey <key>"; media does not.
#include "backend_fixture.h"

namespace kinu::demo::testing {
namespace {

// Each case goes through the bare client(), which adds no header of its own, so the Authorization
// value under test is the only one sent. The scheme must match in exact case and the key in full:
// "Apikey demo-key2" is refused although it starts with the right key.
TEST_F(BackendTest, TheApiKeyHeaderIsCheckedOnEveryApiRequest) {
    struct Case {
        std::string name;
        httplib::Headers headers;
        int status;
    };
    const std::vector<Case> cases = {
        {"no header", {}, 401},
        {"wrong key", {{"Authorization", "Apikey other-key"}}, 401},
        {"no scheme", {{"Authorization", "demo-key"}}, 401},
        {"other scheme", {{"Authorization", "Bearer demo-key"}}, 401},
        {"scheme in lower case", {{"Authorization", "apikey demo-key"}}, 401},
        {"key with a suffix", {{"Authorization", "Apikey demo-key2"}}, 401},
        {"empty", {{"Authorization", ""}}, 401},
        {"right key", {{"Authorization", "Apikey demo-key"}}, 200},
        // The second client sends the header name in lower case.
        {"header name in lower case", {{"authorization", "Apikey demo-key"}}, 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = client().Get("/api/v1/assessments", c.headers);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        const auto body = bodyJson(response);
        // at() throws on anything that is not an object, so a non-JSON answer has to end the test
        // here.
        ASSERT_TRUE(body.is_object()) << response->body;
        EXPECT_EQ(body.at("success"), c.status == 200);
        // No answer, accepted or refused, may echo the key.
        EXPECT_EQ(response->body.find(kApiKey), std::string::npos);
    }
    // The body and path are ones the relief tests send successfully with the key, so the 401 can
    // only come from the missing header.
    const auto post =
        client().Post("/api/v1/relief/1/next_page",
                      R"({"current_node": 0, "assessment_values": {}})", "application/json");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 401);
}

// Uses client() rather than get(), which would attach the key and prove nothing.
TEST_F(BackendTest, MediaNeedsNoKey) {
    const auto response = client().Get("/media/exercises/cat_cow.mp4");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
}

} // namespace
} // namespace kinu::demo::testing

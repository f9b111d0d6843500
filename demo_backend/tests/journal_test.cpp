// What tests read back: the requests as received.
#include "backend_fixture.h"

namespace kinu::demo::testing {
namespace {

// Each call waits for its answer before the next one is sent, so the journal order is known and
// the entries can be checked by index.
TEST_F(BackendTest, RequestsAreRecordedAsReceived) {
    ASSERT_TRUE(get("/api/v1/workout_templates/generate_workout_from_attributes?duration=10"
                    "&area_of_body=Full%20Body&modality=Mobility&user_id=u-1"
                    "&available_equipment%5B3%5D=3"));
    ASSERT_TRUE(
        post("/api/v1/relief/2/next_page", R"({"current_node": 0, "assessment_values": {}})"));
    ASSERT_TRUE(client().Get("/media/exercises/cat_cow.jpg"));

    const auto requests = backend->requests();
    ASSERT_EQ(requests.size(), 3u);
    const auto &generate = requests[0];
    EXPECT_EQ(generate.method, "GET");
    EXPECT_EQ(generate.path, "/api/v1/workout_templates/generate_workout_from_attributes");
    // The query keeps its percent-encoding as sent, while param() decodes names and values:
    // "available_equipment%5B3%5D" is looked up as "available_equipment[3]".
    EXPECT_EQ(generate.query, "duration=10&area_of_body=Full%20Body&modality=Mobility&user_id=u-1"
                              "&available_equipment%5B3%5D=3");
    EXPECT_EQ(generate.param("area_of_body"), "Full Body");
    EXPECT_EQ(generate.param("available_equipment[3]"), "3");
    // Header names are matched without regard to case.
    EXPECT_EQ(generate.header("authorization"), "Apikey demo-key");
    EXPECT_TRUE(generate.hasHeader("AUTHORIZATION"));
    // A cpp-httplib server adds REMOTE_ADDR to the headers by itself; the client never sent it, so
    // the record must not show it.
    EXPECT_FALSE(generate.hasHeader("REMOTE_ADDR"));

    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, R"({"current_node": 0, "assessment_values": {}})");
    EXPECT_EQ(requests[1].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[2].path, "/media/exercises/cat_cow.jpg");
    EXPECT_FALSE(requests[2].hasHeader("Authorization"));

    // reset() clears the byte counters along with the journal; the image fetched above would
    // otherwise still count.
    backend->reset();
    EXPECT_TRUE(backend->requests().empty());
    EXPECT_EQ(backend->bytesServed("/media/exercises/cat_cow.jpg"), 0u);
}

} // namespace
} // namespace kinu::demo::testing

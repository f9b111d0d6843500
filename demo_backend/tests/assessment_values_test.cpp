// Posted answers are kept per user and come back in the user's values, which
// is what marks assessments as completed in the module's list.
#include "backend_fixture.h"
#include "json_shape.h"

namespace json = boost::json;

namespace kinu::demo::testing {
namespace {

// An answer fills either "value" or the two sides, and the unused members are null, which is why
// all three allow null.
const Shape kUserValue = {
    {"id", Kind::Integer},
    {"user_id", Kind::Text},
    {"kinu_user_id", Kind::Integer},
    {"partner_id", Kind::Integer},
    {"assessment_id", Kind::Integer},
    {"value", Kind::TextOrNull, true},
    {"left_value", Kind::TextOrNull, true},
    {"right_value", Kind::TextOrNull, true},
};

constexpr const char *kValuesPath = "/api/v1/assessment_values";

class AssessmentValuesTest : public BackendTest {
protected:
    // Gives an empty array when the result is not an array, so tests that expect entries must
    // check the size or the outcome of find() before reading any.
    json::array values(const std::string &userId) const {
        const auto result = resultOf(std::string(kValuesPath) + "?user_id=" + userId);
        return result.is_array() ? result.as_array() : json::array();
    }

    // The pointer refers into the array passed in, so callers keep that array in a named variable
    // while they use it. Null means that there is no entry for the assessment.
    static const json::object *find(const json::array &values, int64_t assessmentId) {
        for (const auto &value : values) {
            if (value.at("assessment_id") == assessmentId) {
                return &value.as_object();
            }
        }
        return nullptr;
    }
};

TEST_F(AssessmentValuesTest, PostedAnswersAreListedForThatUserOnly) {
    // 104 is one-sided (drop-down), 101 bilateral (video slider, seconds).
    const std::string body = R"([{"user_id": "user-a", "assessment_values": {)"
                             R"("104": "2", "101": {"left_value": "3", "right_value": "1"}}}])";
    const auto made = postResult(kValuesPath, body);
    ASSERT_TRUE(allHaveShape(made, kUserValue));
    EXPECT_EQ(made.as_array().size(), 2u);
    // The backend keeps the posted body as text, so it is compared with the exact string sent.
    EXPECT_EQ(backend->postedAssessmentValues(), std::vector<std::string>{body});

    const auto listed = values("user-a");
    ASSERT_TRUE(allHaveShape(listed, kUserValue));
    ASSERT_EQ(listed.size(), 2u);
    // The order of the list is not assumed; each record is looked up by its assessment id.
    const auto *single = find(listed, 104);
    const auto *sides = find(listed, 101);
    ASSERT_TRUE(single && sides);
    EXPECT_EQ(single->at("user_id"), "user-a");
    EXPECT_EQ(single->at("value"), "2");
    EXPECT_TRUE(single->at("left_value").is_null());
    EXPECT_TRUE(sides->at("value").is_null());
    EXPECT_EQ(sides->at("left_value"), "3");
    EXPECT_EQ(sides->at("right_value"), "1");
    // Both records belong to one user, so they must carry the same numeric id.
    EXPECT_EQ(single->at("kinu_user_id"), sides->at("kinu_user_id"));

    EXPECT_TRUE(values("user-b").empty());
}

TEST_F(AssessmentValuesTest, ASeriesAnswersItsTwoSidedMembersWithOneValue) {
    // 101 and 102 are two-sided members of series 10, 103 a one-sided one.
    postResult(kValuesPath, R"([{"user_id": "u", "assessment_values": {"101": "2"}},)"
                            R"({"user_id": "u", "assessment_values": {"102": "1"}},)"
                            R"({"user_id": "u", "assessment_values": {"103": "3"}}])");
    // One post carried three array elements for the same user; three records show that each
    // element was stored and none displaced another.
    const auto listed = values("u");
    ASSERT_EQ(listed.size(), 3u);
    const auto *twoSided = find(listed, 101);
    ASSERT_NE(twoSided, nullptr);
    // The single text ends up in "value" and the sides stay null, although the same assessment 101
    // was answered with two sides in the test above.
    EXPECT_EQ(twoSided->at("value"), "2");
    EXPECT_TRUE(twoSided->at("left_value").is_null());
}

TEST_F(AssessmentValuesTest, ANewAnswerReplacesTheEarlierOne) {
    postResult(kValuesPath, R"([{"user_id": "u", "assessment_values": {"111": "1"}}])");
    postResult(kValuesPath, R"([{"user_id": "u", "assessment_values": {"111": "4"}}])");
    const auto listed = values("u");
    // A size of 1 shows that the second post replaced the record instead of adding one beside it.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].at("value"), "4");
}

TEST_F(AssessmentValuesTest, TheDemoUserStartsWithValuesAndResetRestoresThem) {
    const auto seeded = values("demo-user");
    ASSERT_TRUE(allHaveShape(seeded, kUserValue));
    EXPECT_TRUE(find(seeded, 104) && find(seeded, 108));

    postResult(kValuesPath, R"([{"user_id": "demo-user", "assessment_values": {"112": "3"}}])");
    // The count grows by one only because 112 is not among the seeded answers; an assessment
    // already answered would be replaced and leave the size as it was.
    EXPECT_EQ(values("demo-user").size(), seeded.size() + 1);
    backend->reset();
    // Compares the whole list, so ids, values and order must all return to the seeded state, not
    // just the number of records.
    EXPECT_EQ(values("demo-user"), seeded);
    EXPECT_TRUE(backend->postedAssessmentValues().empty());
}

TEST_F(AssessmentValuesTest, BodiesTheModuleMustNotSendAreRejectedAndNothingIsStored) {
    // Each case pairs a label for the failure output with a body to post. The first three break
    // the outer JSON form, the others a member inside it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "user_id=u"},
        {"an object, not an array", R"({"user_id": "u", "assessment_values": {"104": "2"}})"},
        {"an empty array", "[]"},
        {"no user id", R"([{"assessment_values": {"104": "2"}}])"},
        {"a numeric user id", R"([{"user_id": 7, "assessment_values": {"104": "2"}}])"},
        {"no values", R"([{"user_id": "u", "assessment_values": {}}])"},
        {"an unknown assessment", R"([{"user_id": "u", "assessment_values": {"999": "2"}}])"},
        {"a value that is no choice", R"([{"user_id": "u", "assessment_values": {"104": "7"}}])"},
        {"a number, not a text", R"([{"user_id": "u", "assessment_values": {"104": 2}}])"},
        {"one value for a bilateral test outside a series",
         R"([{"user_id": "u", "assessment_values": {"108": "2"}}])"},
        {"sides for a one-sided test",
         R"([{"user_id": "u", "assessment_values": {"104": {"left_value": "2", "right_value": "2"}}}])"},
        {"a missing side",
         R"([{"user_id": "u", "assessment_values": {"101": {"left_value": "2"}}}])"},
        {"a slider position that is no number",
         R"([{"user_id": "u", "assessment_values": {"109": {"left_value": "2.5", "right_value": "1"}}}])"},
        {"a good answer beside a bad one",
         R"([{"user_id": "u", "assessment_values": {"104": "2", "999": "1"}}])"},
    };
    for (const auto &[name, body] : cases) {
        // Adds the case's label to failure messages, as all cases share the same assertions.
        SCOPED_TRACE(name);
        const auto response = post(kValuesPath, body);
        // Stops the test when no response arrived, since the lines below dereference it.
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 400);
        EXPECT_TRUE(bodyJson(response).at("error_message").is_string());
    }
    // The last case pairs a valid answer to 104 with an unknown assessment. Finding nothing for
    // "u" shows that a body is refused as a whole, not stored up to its first bad entry.
    EXPECT_TRUE(values("u").empty());
    // Refused bodies are recorded as well, so the count equals the number of cases.
    EXPECT_EQ(backend->postedAssessmentValues().size(), cases.size());
}

// A submission sent again under its key (its first answer lost on the way)
// gets the first answer and stores nothing; the key belongs to the user who
// sent it, and it never stands for another request.
TEST_F(AssessmentValuesTest, AnIdempotencyKeyStoresItsSubmissionOnce) {
    // Sends the key exactly as given. The raw string R"("key-1")" therefore includes the double
    // quotes that the header value needs, while "key-2" below goes out without them.
    const auto postUnder = [&](const std::string &key, const std::string &body) {
        httplib::Headers headers = authorised();
        headers.emplace("Idempotency-Key", key);
        return client().Post(kValuesPath, headers, body, "application/json");
    };
    const std::string first = R"([{"user_id": "user-a", "assessment_values": {"111": "1"}}])";
    const auto answered = postUnder(R"("key-1")", first);
    ASSERT_TRUE(answered);
    ASSERT_EQ(answered->status, 200) << answered->body;
    const json::value made = bodyJson(answered).at("result");

    const auto again = postUnder(R"("key-1")", first);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    // The whole body must be the same, including the record ids, which handling the request anew
    // could have changed.
    EXPECT_EQ(again->body, answered->body);
    EXPECT_EQ(json::value(values("user-a")), made) << "the first record, not a new one";

    // The cases rely on the state left above, where user-a has already used "key-1". The three
    // that must be refused all try to change user-a's answer from "1" to "4", so if one were
    // handled, the comparison after the loop would fail.
    const struct {
        const char *name;
        std::string key;
        std::string body;
        int status;
    } cases[] = {
        {"another user's request under the same key is that user's own", R"("key-1")",
         R"([{"user_id": "user-b", "assessment_values": {"111": "4"}}])", 200},
        {"another answer under a key already used", R"("key-1")",
         R"([{"user_id": "user-a", "assessment_values": {"111": "4"}}])", 422},
        {"a key that is not a quoted string", "key-2",
         R"([{"user_id": "user-a", "assessment_values": {"111": "4"}}])", 400},
        {"an empty key", R"("")", R"([{"user_id": "user-a", "assessment_values": {"111": "4"}}])",
         400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = postUnder(c.key, c.body);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status) << response->body;
    }
    EXPECT_EQ(json::value(values("user-a")), made);
    // The "4" shows that user-b's request was really handled under the shared key, and not
    // answered with user-a's stored reply.
    ASSERT_EQ(values("user-b").size(), 1u);
    EXPECT_EQ(values("user-b")[0].at("value"), "4");
}

TEST_F(AssessmentValuesTest, ListingValuesNeedsAUserId) {
    // Sends the path without a query, so user_id is absent altogether, not merely empty.
    const auto response = get(kValuesPath);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 400);
}

} // namespace
} // namespace kinu::demo::testing

// The relief flows, walked as the module walks them: post the node and every
// answer so far, show the page that comes back, until the node is null.
#include "backend_fixture.h"
#include "json_shape.h"

#include <map>

namespace json = boost::json;

namespace kinu::demo::testing {
namespace {

// One path through a flow: the answers to give, keyed by assessment id, and the pages expected in
// order. Answers are sent as text, even those that look like objects, such as "{left_value: 1,
// right_value: 3}".
struct Walk {
    std::string name;
    int reliefId;
    std::map<std::string, std::string> answers;
    std::vector<std::string> pages;
};

class ReliefTest : public BackendTest {
protected:
    // The pages of one walk as "Type id", then "end".
    std::vector<std::string> walk(const Walk &w) {
        std::vector<std::string> pages;
        json::object given;
        json::value node = 0;
        // The limit turns a flow that runs in circles into a failure. The longest walk below takes
        // 6 requests, the last of which returns the null node.
        for (int step = 0; step < 10; ++step) {
            const json::object request{{"current_node", node}, {"assessment_values", given}};
            const auto response =
                postResult("/api/v1/relief/" + std::to_string(w.reliefId) + "/next_page",
                           json::serialize(request));
            EXPECT_TRUE(hasShape(response,
                                 {{"node_id", Kind::IntegerOrNull}, {"page", Kind::ObjectOrNull}}));
            // A failed request arrives here as null from postResult(). hasShape() has already
            // recorded the failure, so the walk can simply end.
            if (!response.is_object() || response.at("node_id").is_null()) {
                pages.push_back("end");
                return pages;
            }
            const auto &page = response.at("page");
            EXPECT_TRUE(hasShape(page, {{"type", Kind::Text}, {"id", Kind::Integer}}));
            const std::string type(page.at("type").as_string());
            const std::string id = std::to_string(page.at("id").as_int64());
            pages.push_back(type + " " + id);
            // The page's assessment or exercise exists.
            if (type == "Assessment") {
                EXPECT_EQ(get("/api/v1/assessments/" + id)->status, 200);
                // The answer is added after its page was shown and therefore travels with the next
                // request. at() throws if the flow asks for an assessment the walk has no answer
                // for.
                given[id] = w.answers.at(id);
            } else if (type == "Prescription") {
                EXPECT_EQ(get("/api/v1/partner_exercises/" + id)->status, 200);
            } else {
                // An infographic has no lookup here; any other type is a failure.
                EXPECT_EQ(type, "Infographic");
            }
            // The node just shown is the one the next request leaves.
            node = response.at("node_id");
        }
        ADD_FAILURE() << "the flow did not end";
        return pages;
    }
};

// Flows are run with different answers to reach different branches. In "mild back pain" the first
// request sends node 0 and no answers and gets assessment 111; the second adds "1" for 111 and
// gets prescription 204, where an answer of "4" leads to infographic 901. The fifth request
// returns the null node, recorded as "end".
TEST_F(ReliefTest, FlowsBranchOnTheAnswers) {
    const std::vector<Walk> walks = {
        {"severe back pain", 1, {{"111", "4"}}, {"Assessment 111", "Infographic 901", "end"}},
        {"mild back pain",
         1,
         {{"111", "1"}},
         {"Assessment 111", "Prescription 204", "Prescription 203", "Infographic 902", "end"}},
        {"one stiff side of the neck, no shoulder pain",
         2,
         {{"109", "{left_value: 1, right_value: 3}"}, {"107", "0"}},
         {"Assessment 109", "Infographic 903", "Prescription 206", "Assessment 107",
          "Prescription 205", "end"}},
        {"free neck, shoulder pain",
         2,
         {{"109", "{left_value: 3, right_value: 4}"}, {"107", "3"}},
         {"Assessment 109", "Prescription 206", "Assessment 107", "Infographic 904", "end"}},
        // The branch after the second assessment reads the first one's answer.
        {"hands reach the shins",
         3,
         {{"104", "2"}, {"108", "{left_value: 1, right_value: 3}"}},
         {"Assessment 104", "Assessment 108", "Prescription 202", "Prescription 208",
          "Infographic 905", "end"}},
        {"palms on the floor",
         3,
         {{"104", "4"}, {"108", "3"}},
         {"Assessment 104", "Assessment 108", "end"}},
        {"nothing to do", 4, {}, {"end"}},
    };
    for (const auto &w : walks) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(walk(w), w.pages);
    }
}

// Every body goes to flow 1 with a valid key, so only the body decides the status: 400 when its
// form or answers are unusable, 404 when it is well formed but names an unknown node. The last
// case does carry an answer, but for 109, while the walks of flow 1 ask for 111.
TEST_F(ReliefTest, RequestsOutsideTheProtocolAreRejected) {
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        {"not JSON", "current_node=0", 400},
        {"no node", R"({"assessment_values": {}})", 400},
        {"node as text", R"({"current_node": "0", "assessment_values": {}})", 400},
        {"no values", R"({"current_node": 0})", 400},
        {"an answer that is no text",
         R"({"current_node": 1, "assessment_values": {"111": {"left_value": "1"}}})", 400},
        {"a node the flow lacks", R"({"current_node": 77, "assessment_values": {}})", 404},
        {"leaving an assessment without its answer",
         R"({"current_node": 1, "assessment_values": {"109": "2"}})", 400},
    };
    for (const auto &[name, body, status] : cases) {
        SCOPED_TRACE(name);
        const auto response = post("/api/v1/relief/1/next_page", body);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, status);
    }
}

// Calls postResult() directly, because walk() counts a type such as "Video" as a failure.
// Comparing serialized text also fixes the order of the keys.
TEST_F(ReliefTest, OneFlowServesAPageTypeTheModuleDoesNotKnow) {
    const auto response =
        postResult("/api/v1/relief/5/next_page", R"({"current_node": 0, "assessment_values": {}})");
    EXPECT_EQ(json::serialize(response), R"({"node_id":51,"page":{"type":"Video","id":1}})");
}

} // namespace
} // namespace kinu::demo::testing

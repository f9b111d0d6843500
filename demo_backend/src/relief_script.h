#pragma once

#include "api_reply.h"

#include <boost/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <variant>

namespace kinu::demo {

// The relief flows: per relief id a small graph of pages (assessment,
// prescription, infographic). The module posts the node it is at and every
// answer so far; the script answers with the next node and its page, or with
// no node when the flow is over. A branch picks the next node by an answer;
// leaving an assessment's node without an answer to it is refused.
class ReliefScript {
public:
    explicit ReliefScript(const boost::json::value &flows);

    // POST /api/v1/relief/<reliefId>/next_page with the request's body.
    ApiReply nextPage(int64_t reliefId, std::string_view body) const;

private:
    // Goes to `then` when any number in the answer to `assessmentId` is at
    // least `atLeast` (or at most `atMost`), else to `otherwise`. A bilateral
    // answer ({left_value: 3, right_value: 4}) holds two numbers.
    struct Branch {
        int64_t assessmentId = 0;
        std::optional<int64_t> atLeast;
        std::optional<int64_t> atMost;
        std::optional<int64_t> then;
        std::optional<int64_t> otherwise;
    };
    // A node to go to, none for the end of the flow, or a branch.
    using Next = std::variant<std::optional<int64_t>, Branch>;

    struct Node {
        boost::json::object page;
        Next next;
    };

    struct Flow {
        std::optional<int64_t> start; // none: the flow is over at once
        std::map<int64_t, Node> nodes;
    };

    static Next readNext(const boost::json::value &next);
    static std::optional<int64_t> follow(const Next &next, const boost::json::object &answers);
    static boost::json::object response(const Flow &flow, std::optional<int64_t> nodeId);

    std::map<int64_t, Flow> flows_;
};

} // namespace kinu::demo

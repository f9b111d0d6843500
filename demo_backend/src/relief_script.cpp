/*
 * Turns the relief fixtures into graphs of nodes and walks them one request at a time. The
 * constructor checks types, ids and links up front, and the request path relies on that: it reads
 * pages and follows links without testing them again. No progress is stored between requests,
 * since nextPage takes the current node and the answers from each body, lets follow() choose the
 * next node and has response() wrap its page.
 */
#include "relief_script.h"

#include "json_access.h"

#include <cctype>
#include <set>
#include <vector>

namespace json = boost::json;

namespace kinu::demo {

namespace {

const std::set<std::string, std::less<>> kPageTypes = {"Assessment", "Prescription", "Infographic"};

// The key must be present: null is the explicit way to say that the flow ends, while a missing key
// throws from member().
std::optional<int64_t> optionalNode(const json::object &object, std::string_view key) {
    const auto &value = member(object, key);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_int64()) {
        throw JsonShapeError("\"" + std::string(key) + "\" must be a node id or null");
    }
    return value.get_int64();
}

// Collects the runs of digits in a text and skips whatever lies between them, so "{left_value: 3,
// right_value: 4}" gives 3 and 4. A run too large for int64 is left out, because parseId returns
// none for it.
std::vector<int64_t> numbersIn(std::string_view text) {
    std::vector<int64_t> numbers;
    size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        if (const auto number = parseId(text.substr(i, end - i))) {
            numbers.push_back(*number);
        }
        i = end;
    }
    return numbers;
}

} // namespace

// Builds each flow completely and checks it before storing it under its relief_id; a later flow
// with the same id replaces the earlier one. The first bad fixture throws, so no script with a
// broken flow comes into being.
ReliefScript::ReliefScript(const json::value &flows) {
    for (const auto &item : asArray(flows, "relief flows")) {
        const auto &fixture = asObject(item, "relief flow");
        const int64_t reliefId = intMember(fixture, "relief_id");
        Flow flow{optionalNode(fixture, "start"), {}};
        for (const auto &nodeItem : arrayMember(fixture, "nodes")) {
            const auto &node = asObject(nodeItem, "relief node");
            const auto &page = asObject(member(node, "page"), "\"page\"");
            // A type the module does not know is served only where a fixture
            // says it means one (to show the module's error screen).
            const auto *onPurpose = node.if_contains("unknown_type_on_purpose");
            const bool unknownAllowed =
                onPurpose != nullptr && onPurpose->is_bool() && onPurpose->get_bool();
            if (!kPageTypes.contains(stringMember(page, "type")) && !unknownAllowed) {
                throw JsonShapeError("relief page of unknown type");
            }
            // Called only for its check: nextPage reads the page's id as an integer when an
            // assessment is left.
            intMember(page, "id");
            flow.nodes[intMember(node, "node_id")] = Node{page, readNext(member(node, "next"))};
        }
        // Every node that the flow can reach must exist.
        const auto known = [&flow](std::optional<int64_t> id) {
            return !id || flow.nodes.contains(*id);
        };
        // Links are checked after all nodes are stored, because a node may point to one that comes
        // later in the fixture. An absent id counts as known, since it means the end of the flow.
        bool complete = known(flow.start);
        for (const auto &[id, node] : flow.nodes) {
            if (const auto *fixed = std::get_if<std::optional<int64_t>>(&node.next)) {
                complete = complete && known(*fixed);
            } else {
                const auto &branch = std::get<Branch>(node.next);
                complete = complete && known(branch.then) && known(branch.otherwise);
            }
        }
        if (!complete) {
            throw JsonShapeError("relief flow " + std::to_string(reliefId) +
                                 " refers to a node it does not have");
        }
        flows_[reliefId] = std::move(flow);
    }
}

// Reads the three forms of "next": null ends the flow, an integer names a fixed node, and an
// object is a branch. For example, {"assessment_id": 7, "at_least": 4, "then": 3, "otherwise":
// null} goes to node 3 on an answer of 4 or more and ends the flow otherwise.
ReliefScript::Next ReliefScript::readNext(const json::value &next) {
    if (next.is_null()) {
        return std::optional<int64_t>();
    }
    if (next.is_int64()) {
        return std::optional<int64_t>(next.get_int64());
    }
    const auto &fixture = asObject(next, "\"next\"");
    Branch branch;
    branch.assessmentId = intMember(fixture, "assessment_id");
    if (fixture.contains("at_least")) {
        branch.atLeast = intMember(fixture, "at_least");
    }
    if (fixture.contains("at_most")) {
        branch.atMost = intMember(fixture, "at_most");
    }
    // With neither limit no answer could satisfy the branch, and "then" would never be reached.
    if (!branch.atLeast && !branch.atMost) {
        throw JsonShapeError("a relief branch needs at_least or at_most");
    }
    branch.then = optionalNode(fixture, "then");
    branch.otherwise = optionalNode(fixture, "otherwise");
    return branch;
}

// Chooses the next node, or none at the end. With at_least 4, an answer holding 3 and 4 takes
// "then", as one matching number is enough. When both limits are set, meeting either suffices:
// at_least 8 with at_most 2 is taken by 9 or 1 but not by 5. A missing answer, or one without
// numbers, goes to "otherwise".
std::optional<int64_t> ReliefScript::follow(const Next &next, const json::object &answers) {
    if (const auto *fixed = std::get_if<std::optional<int64_t>>(&next)) {
        return *fixed;
    }
    const auto &branch = std::get<Branch>(next);
    bool taken = false;
    if (const auto *answer = answers.if_contains(std::to_string(branch.assessmentId))) {
        // get_string needs a text here; nextPage has already refused answers of other types.
        for (const int64_t number : numbersIn(answer->get_string())) {
            taken = taken || (branch.atLeast && number >= *branch.atLeast) ||
                    (branch.atMost && number <= *branch.atMost);
        }
    }
    return taken ? branch.then : branch.otherwise;
}

json::object ReliefScript::response(const Flow &flow, std::optional<int64_t> nodeId) {
    if (!nodeId) {
        return json::object{{"node_id", nullptr}, {"page", nullptr}};
    }
    // at() finds the node because the constructor has verified the start and every link of the
    // flow.
    return json::object{{"node_id", *nodeId}, {"page", flow.nodes.at(*nodeId).page}};
}

// The body is {"current_node": integer, "assessment_values": {text: text}};
// node 0 asks for the first page of the flow.
ApiReply ReliefScript::nextPage(int64_t reliefId, std::string_view body) const {
    const auto flow = flows_.find(reliefId);
    if (flow == flows_.end()) {
        return ApiReply::failure(404, "Relief flow " + std::to_string(reliefId) + " not found");
    }
    boost::system::error_code error;
    const json::value request = json::parse(body, error);
    if (error) {
        return ApiReply::failure(400, "The body is not JSON");
    }
    int64_t currentNode = 0;
    // Points into request, which therefore has to live until the reply is built.
    const json::object *answers = nullptr;
    try {
        const auto &object = asObject(request, "the body");
        currentNode = intMember(object, "current_node");
        answers = &asObject(member(object, "assessment_values"), "\"assessment_values\"");
        // All answers are checked, not just the one a branch will read, so a malformed body gets a
        // 400 at any node, the start included.
        for (const auto &[key, value] : *answers) {
            if (!value.is_string()) {
                throw JsonShapeError("the answer to \"" + std::string(key) + "\" must be a text");
            }
        }
    } catch (const JsonShapeError &shape) {
        return ApiReply::failure(400, shape.what());
    }
    // Tested before the lookup, so 0 means the start of the flow and is not searched for among the
    // nodes.
    if (currentNode == 0) {
        return ApiReply::success(response(flow->second, flow->second.start));
    }
    const auto node = flow->second.nodes.find(currentNode);
    if (node == flow->second.nodes.end()) {
        return ApiReply::failure(404, "Relief flow " + std::to_string(reliefId) + " has no node " +
                                          std::to_string(currentNode));
    }
    // Leaving an assessment takes its answer: a module that dropped it is told.
    const auto &page = node->second.page;
    // The answer is keyed by the page's id, not by the node's: leaving a node whose assessment
    // page has id 7 needs an answer under "7". The constructor has checked both page members read
    // here.
    if (page.at("type").as_string() == "Assessment" &&
        !answers->contains(std::to_string(page.at("id").as_int64()))) {
        return ApiReply::failure(400, "No answer to assessment " +
                                          std::to_string(page.at("id").as_int64()) + " of node " +
                                          std::to_string(currentNode));
    }
    return ApiReply::success(response(flow->second, follow(node->second.next, *answers)));
}

} // namespace kinu::demo

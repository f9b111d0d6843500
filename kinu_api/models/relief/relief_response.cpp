/*
 * Reads and writes the answer to a flow step, deciding by the presence of a node how strictly the
 * page is read.
 */
#include "kinu_api/models/relief/relief_response.h"

namespace kinu {

using namespace json;

ReliefResponse ReliefResponse::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    const std::optional<qint64> nodeId = optionalInt(o, "node_id", path);
    const boost::json::value *page = member(o, "page");
    if (page == nullptr) {
        if (nodeId) {
            throw JsonReadError(path.key("page").toString(), QStringLiteral("missing"));
        }
        return {};
    }
    // With a node, an unreadable page is an error: it passes to the caller, and readResult reports
    // it as an invalid response.
    if (nodeId) {
        return {.nodeId = nodeId, .page = Page::fromJson(*page, path.key("page"))};
    }
    // The flow is over: what "page" holds cannot keep it from ending.
    try {
        // nodeId stays empty here, which marks the end of the flow.
        return {.page = Page::fromJson(*page, path.key("page"))};
    } catch (const JsonReadError &) {
        return {};
    }
}

boost::json::object ReliefResponse::toJson() const {
    return {{"node_id", nodeId ? boost::json::value(*nodeId) : boost::json::value(nullptr)},
            {"page", page ? boost::json::value(page->toJson()) : boost::json::value(nullptr)}};
}

} // namespace kinu

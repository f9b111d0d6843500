#pragma once

#include "kinu_api/models/relief/page.h"

#include <optional>

namespace kinu {

// The backend's answer to a step of a relief flow: the position reached and
// the page to show there. No node means the flow is over, whatever "page"
// holds: the reader keeps a page it can read and leaves out one it cannot
// (an unknown type, a malformed object), so the flow still ends. A node
// without a page is refused by the reader, as no screen could show it.
struct ReliefResponse {
    std::optional<qint64> nodeId;
    std::optional<Page> page;

    static ReliefResponse fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const ReliefResponse &) const = default;
};

} // namespace kinu

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kinu::demo {

// One request as the backend received it.
struct RecordedRequest {
    std::string method;
    std::string path;
    // The query text as sent, without the leading '?'.
    std::string query;
    // The query parameters, URL-decoded.
    std::multimap<std::string, std::string> params;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name, compared without case; empty when absent.
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const;
    // The first query parameter of that name; empty when absent.
    std::string param(std::string_view name) const;
};

} // namespace kinu::demo

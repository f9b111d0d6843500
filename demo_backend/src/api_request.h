#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kinu::demo {

// A request to one of the /api/ endpoints, already authorised.
struct ApiRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> params;
    std::string body;

    std::optional<std::string> param(std::string_view name) const {
        const auto it = params.find(std::string(name));
        return it == params.end() ? std::nullopt : std::optional(it->second);
    }
};

} // namespace kinu::demo

#pragma once

#include <boost/json.hpp>

#include <string_view>

namespace kinu::demo {

// The answer of an /api/ endpoint: a status and a JSON body in the envelope
// {"success", "result", "error_message"} that both of the module's clients read
// (the first one only looks at "result").
struct ApiReply {
    int status = 200;
    boost::json::value body;

    static ApiReply success(boost::json::value result) {
        return {200, boost::json::object{{"success", true},
                                         {"result", std::move(result)},
                                         {"error_message", nullptr}}};
    }

    static ApiReply failure(int status, std::string_view message) {
        return {status, boost::json::object{
                            {"success", false}, {"result", nullptr}, {"error_message", message}}};
    }
};

} // namespace kinu::demo

#pragma once

#include "api_reply.h"
#include "api_request.h"

#include <boost/json.hpp>

namespace kinu::demo {

// The movement health score and the body flags of a user. The fixture holds
// default values and, per user id, values that replace them (a user without
// a score yet, one with four flags, ...).
class HealthService {
public:
    explicit HealthService(boost::json::value health);

    ApiReply score(const ApiRequest &request) const;
    ApiReply bodyFlags(const ApiRequest &request) const;

private:
    const boost::json::value &field(const std::string &userId, std::string_view key) const;

    boost::json::object default_;
    boost::json::object users_;
};

} // namespace kinu::demo

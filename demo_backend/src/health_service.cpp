/*
 * Answers health queries from a fixture made of one default object and an object of users keyed by
 * id. Each field is looked up on its own, first in the user's object and then in the defaults, so
 * a user entry need hold only what differs. The constructor checks what that lookup relies on.
 */
#include "health_service.h"

#include "json_access.h"

namespace json = boost::json;

namespace kinu::demo {

namespace {

// The flags a fixture gives: each with an integer id, a status and a label.
void checkFlags(const json::array &flags) {
    for (const auto &flag : flags) {
        const auto &object = asObject(flag, "body flag");
        intMember(object, "body_segment_id");
        stringMember(object, "status");
        stringMember(object, "label");
    }
}

} // namespace

HealthService::HealthService(json::value health) {
    const auto &root = asObject(health, "health");
    default_ = asObject(member(root, "default"), "\"default\"");
    users_ = asObject(member(root, "users"), "\"users\"");
    // field() ends in default_.at(), so both keys it is asked for must exist in the defaults.
    member(default_, "movement_health_score");
    checkFlags(arrayMember(default_, "body_flags"));
    // A user's own flags replace the default ones and are checked alike.
    for (const auto &[userId, user] : users_) {
        const auto &values = asObject(user, "user " + std::string(userId));
        if (values.contains("body_flags")) {
            checkFlags(arrayMember(values, "body_flags"));
        }
    }
}

const json::value &HealthService::field(const std::string &userId, std::string_view key) const {
    if (const auto *user = users_.if_contains(userId)) {
        if (const auto *value = user->as_object().if_contains(key)) {
            // A member that is present wins even when it is null, so a user with a null score does
            // not get the default one.
            return *value;
        }
    }
    return default_.at(key);
}

ApiReply HealthService::score(const ApiRequest &request) const {
    const auto userId = request.param("user_id");
    if (!userId) {
        return ApiReply::failure(400, "user_id is required");
    }
    return ApiReply::success(
        json::object{{"movement_health_score", field(*userId, "movement_health_score")}});
}

ApiReply HealthService::bodyFlags(const ApiRequest &request) const {
    const auto userId = request.param("user_id");
    if (!userId) {
        return ApiReply::failure(400, "user_id is required");
    }
    return ApiReply::success(field(*userId, "body_flags"));
}

} // namespace kinu::demo

/*
 * Turns the host's JSON arguments into a checked value; both ways of failing throw the same
 * message, which tells the host the expected form.
 */
#include "services/user_data_erasure.h"

#include <kinu_json/json_read.h>

#include <stdexcept>

namespace kinu {

UserDataErasure UserDataErasure::fromArguments(const boost::json::value &arguments) {
    static const char *const expected =
        R"(clearUserData expects {"userId": text, "discardPending": true or false})";
    const boost::json::object *object = arguments.if_object();
    if (object == nullptr) {
        throw std::invalid_argument(expected);
    }
    const boost::json::value *userId = object->if_contains("userId");
    const boost::json::value *discard = object->if_contains("discardPending");
    // A null discardPending passes like an absent one and both end as false below, while a text
    // such as "true" or a number is refused.
    if (userId == nullptr || !userId->is_string() || userId->get_string().empty() ||
        (discard != nullptr && !discard->is_bool() && !discard->is_null())) {
        throw std::invalid_argument(expected);
    }
    return {.userId = json::toQString(userId->get_string()),
            .discardPending = discard != nullptr && discard->is_bool() && discard->get_bool()};
}

} // namespace kinu

/*
 * Converts an equipment record between JSON and its struct; reading requires both the id and the
 * label, and writing puts both back.
 */
#include "features/workout/domain/equipment.h"

namespace kinu::workout {

using namespace json;

Equipment Equipment::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.id = requiredInt(o, "id", path), .label = requiredString(o, "label", path)};
}

boost::json::object Equipment::toJson() const {
    return {{"id", id}, {"label", fromQString(label)}};
}

} // namespace kinu::workout

/*
 * Routes each /api/ request to the service that answers it. The constructor loads the fixtures
 * into the services and fills a table of method, path pattern and handler; handle() walks that
 * table in order and calls the first entry that fits both path and method. The table does not
 * change after construction, so concurrent lookups need no lock here, and any locking of changing
 * data is left to the services.
 */
#include "api_router.h"

#include "json_access.h"

namespace kinu::demo {

// Members are initialized in the order the class declares them, so catalog_ must stay declared
// before prescriptions_ and workouts_, which receive it. The handlers capture this, which stays
// valid because the router cannot be copied.
ApiRouter::ApiRouter(const std::filesystem::path &dataDir)
    : catalog_(loadJsonFile(dataDir / "exercises.json"), loadJsonFile(dataDir / "equipment.json"))
    , assessments_(dataDir)
    , prescriptions_(loadJsonFile(dataDir / "body_segments.json"), catalog_)
    , relief_(loadJsonFile(dataDir / "relief_flows.json"))
    , health_(loadJsonFile(dataDir / "health.json"))
    , workouts_(loadJsonFile(dataDir / "workouts.json"), catalog_) {
    // Assessments.
    add("GET", "/api/v1/assessments", [this](auto &, auto) { return assessments_.assessments(); });
    add("GET", R"(/api/v1/assessments/(\d+))",
        [this](auto &, int64_t id) { return assessments_.assessment(id); });
    add("GET", "/api/v1/assessments_dimensions",
        [this](auto &, auto) { return assessments_.dimensions(); });
    add("GET", "/api/v1/assessment_values",
        [this](const ApiRequest &request, auto) { return assessments_.userValues(request); });
    // Shares its path with the GET route above; the method alone decides between them.
    add("POST", "/api/v1/assessment_values",
        [this](const ApiRequest &request, auto) { return assessments_.submitValues(request); });
    // Prescriptions.
    add("GET", "/api/v1/body_segments/body_segment_exercises",
        [this](const ApiRequest &request, auto) {
            return prescriptions_.bodySegmentExercises(request);
        });
    add("GET", R"(/api/v1/partner_exercises/(\d+))",
        [this](auto &, int64_t id) { return prescriptions_.exercise(id); });
    // Relief.
    add("POST", R"(/api/v1/relief/(\d+)/next_page)", [this](const ApiRequest &request, int64_t id) {
        return relief_.nextPage(id, request.body);
    });
    // Health score.
    add("GET", "/api/v1/movement_health/score",
        [this](const ApiRequest &request, auto) { return health_.score(request); });
    add("GET", "/api/v1/body_segments/user_body_flags",
        [this](const ApiRequest &request, auto) { return health_.bodyFlags(request); });
    // Workouts.
    add("GET", "/api/v1/exercises/equipment",
        [this](auto &, auto) { return workouts_.equipment(); });
    add("GET", "/api/v1/workout_templates/attributes",
        [this](auto &, auto) { return workouts_.attributes(); });
    add("GET", "/api/v1/workout_templates/generate_workout_from_attributes",
        [this](const ApiRequest &request, auto) { return workouts_.fromAttributes(request); });
    add("GET", R"(/api/v1/workout_templates/(\d+)/generate_workout)",
        [this](const ApiRequest &request, int64_t id) {
            return workouts_.fromTemplate(id, request);
        });
    add("GET", "/api/v1/workout_templates/list",
        [this](const ApiRequest &request, auto) { return workouts_.templates(request); });
}

void ApiRouter::add(std::string method, const std::string &pattern, Handler handler) {
    routes_.push_back({std::move(method), std::regex(pattern), std::move(handler)});
}

// The whole path must match a pattern, so /api/v1/assessments does not also catch
// /api/v1/assessments/12.
ApiReply ApiRouter::handle(const ApiRequest &request) {
    bool pathKnown = false;
    for (const auto &route : routes_) {
        std::smatch match;
        if (!std::regex_match(request.path, match, route.pattern)) {
            continue;
        }
        // Remembered before the method is compared, since a later route may have the same path
        // with the right method.
        pathKnown = true;
        if (route.method != request.method) {
            continue;
        }
        int64_t id = 0;
        // Entry 0 is the whole path, so a size above 1 means the pattern captures an id. Other
        // routes pass 0, which their handlers ignore.
        if (match.size() > 1) {
            // The pattern admits digits of any length, so parsing can still refuse one; that is
            // answered as an unknown id.
            const auto parsed = parseId(match.str(1));
            if (!parsed) {
                return ApiReply::failure(404, "No such id: " + match.str(1));
            }
            id = *parsed;
        }
        return route.handler(request, id);
    }
    // Reached only when no route fits: POST /api/v1/assessments gives 405, an unknown path 404.
    if (pathKnown) {
        return ApiReply::failure(405, request.method + " is not allowed on " + request.path);
    }
    return ApiReply::failure(404, "No endpoint " + request.path);
}

void ApiRouter::reset() {
    assessments_.reset();
    workouts_.reset();
}

} // namespace kinu::demo

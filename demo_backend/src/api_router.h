#pragma once

#include "api_reply.h"
#include "api_request.h"
#include "assessments_service.h"
#include "exercise_catalog.h"
#include "health_service.h"
#include "prescriptions_service.h"
#include "relief_script.h"
#include "workout_service.h"

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace kinu::demo {

// Maps the /api/ endpoints onto the services that answer them. Fixtures are
// read once, at construction; a fixture that does not have the shape the
// services need fails here, naming the file or record.
class ApiRouter {
public:
    explicit ApiRouter(const std::filesystem::path &dataDir);
    ApiRouter(const ApiRouter &) = delete;
    ApiRouter &operator=(const ApiRouter &) = delete;

    // Safe to call from several server threads at once.
    ApiReply handle(const ApiRequest &request);
    // Forgets the recorded assessment values and restarts workout ids.
    void reset();

private:
    using Handler = std::function<ApiReply(const ApiRequest &, int64_t id)>;

    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    void add(std::string method, const std::string &pattern, Handler handler);

    ExerciseCatalog catalog_;
    AssessmentsService assessments_;
    PrescriptionsService prescriptions_;
    ReliefScript relief_;
    HealthService health_;
    WorkoutService workouts_;
    std::vector<Route> routes_;
};

} // namespace kinu::demo

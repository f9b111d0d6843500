#pragma once

#include "api_reply.h"
#include "api_request.h"
#include "exercise_catalog.h"

#include <boost/json.hpp>

#include <atomic>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace kinu::demo {

// The workout endpoints: equipment, the attributes a workout can be generated
// from, ready-made templates, and workouts generated from either. A generated
// workout gets a new id each time, as the real service stores every one.
class WorkoutService {
public:
    WorkoutService(const boost::json::value &workouts, const ExerciseCatalog &catalog);

    ApiReply equipment() const;
    ApiReply attributes() const;
    ApiReply templates(const ApiRequest &request) const;
    ApiReply fromTemplate(int64_t templateId, const ApiRequest &request);
    ApiReply fromAttributes(const ApiRequest &request);
    void reset();

private:
    struct Plan {
        std::string name;
        std::string description;
        std::string modality;
        std::string areaOfBody;
        int64_t duration = 0;
        const boost::json::array *blocks = nullptr;
    };

    void checkBlocks(const boost::json::array &blocks) const;
    int64_t exerciseIdOf(const boost::json::object &entry) const;
    boost::json::object summary(const boost::json::object &workoutTemplate) const;
    // `available` filters out exercises whose equipment the user lacks; none
    // keeps every exercise.
    boost::json::object generate(const Plan &plan,
                                 const std::optional<std::set<int64_t>> &available);

    const ExerciseCatalog &catalog_;
    boost::json::object attributes_;
    boost::json::array templates_;
    boost::json::array generated_;
    std::atomic<int64_t> nextWorkoutId_;
};

} // namespace kinu::demo

#pragma once

#include "api_reply.h"
#include "api_request.h"
#include "exercise_catalog.h"

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace kinu::demo {

// The prescription endpoints: exercises grouped by body segment, and one
// exercise by id.
class PrescriptionsService {
public:
    PrescriptionsService(const boost::json::value &bodySegments, const ExerciseCatalog &catalog);

    ApiReply bodySegmentExercises(const ApiRequest &request) const;
    ApiReply exercise(int64_t id) const;

private:
    struct Segment {
        int64_t id = 0;
        std::string label;
        std::string status;
        std::vector<int64_t> exerciseIds;
    };

    const ExerciseCatalog &catalog_;
    std::vector<Segment> segments_;
};

} // namespace kinu::demo

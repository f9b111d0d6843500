#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kinu::demo {

// The exercise library and the equipment it uses. One record per exercise is
// kept; the prescription and workout endpoints each render it in their own
// JSON shape.
class ExerciseCatalog {
public:
    ExerciseCatalog(const boost::json::value &exercises, const boost::json::value &equipment);

    bool contains(int64_t id) const { return exercises_.contains(id); }
    // A prescribed exercise (GET /api/v1/partner_exercises/<id>).
    boost::json::object prescribed(int64_t id) const;
    // The "exercise_data" of a workout exercise.
    boost::json::object exerciseData(int64_t id) const;
    const std::vector<int64_t> &equipmentOf(int64_t id) const;
    const boost::json::array &equipment() const { return equipment_; }
    std::string equipmentLabel(int64_t id) const;

private:
    struct Exercise {
        boost::json::object fixture;
        std::vector<int64_t> equipment;
    };

    const Exercise &find(int64_t id) const;

    std::map<int64_t, Exercise> exercises_;
    boost::json::array equipment_;
    std::map<int64_t, std::string> equipmentLabels_;
};

} // namespace kinu::demo

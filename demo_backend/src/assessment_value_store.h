#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kinu::demo {

// The assessment values that users have recorded, kept in memory per user id:
// seeded from the fixture, extended by POST /api/v1/assessment_values. The
// latest answer to an assessment replaces an earlier one of the same user.
class AssessmentValueStore {
public:
    struct Answer {
        int64_t assessmentId = 0;
        std::optional<std::string> value;
        std::optional<std::string> leftValue;
        std::optional<std::string> rightValue;
    };

    explicit AssessmentValueStore(boost::json::value seed);

    // The user's records, oldest first, in the JSON shape of a user value.
    boost::json::array valuesOf(const std::string &userId) const;
    // Stores the answers and returns the records made for them.
    boost::json::array record(const std::string &userId, const std::vector<Answer> &answers);
    // Back to the seeded values.
    void reset();

private:
    struct UserValues {
        int64_t kinuUserId = 0;
        std::vector<boost::json::object> records;
    };

    void load();
    UserValues &user(const std::string &userId);
    boost::json::object makeRecord(const std::string &userId, int64_t kinuUserId,
                                   const Answer &answer);

    const boost::json::value seed_;
    int64_t partnerId_ = 1;
    mutable std::mutex mutex_;
    std::map<std::string, UserValues> users_;
    int64_t nextRecordId_ = 0;
    int64_t nextKinuUserId_ = 0;
};

} // namespace kinu::demo

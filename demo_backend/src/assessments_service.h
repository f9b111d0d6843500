/*
 * Declares a service that owns the loaded assessment data and the recorded values, and answers
 * requests about both. After construction only submitValues and reset change anything, and what
 * they change is the value store.
 */
#pragma once

#include "api_reply.h"
#include "api_request.h"
#include "assessment_value_store.h"

#include <boost/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>

namespace kinu::demo {

// The assessment endpoints: the assessments, their categories and series, and
// the values each user has recorded.
class AssessmentsService {
public:
    explicit AssessmentsService(const std::filesystem::path &dataDir);
    // byId_ points into this object's own assessments_, so a copied map would still point into the
    // source object.
    AssessmentsService(const AssessmentsService &) = delete;
    AssessmentsService &operator=(const AssessmentsService &) = delete;

    ApiReply assessments() const;
    ApiReply assessment(int64_t id) const;
    ApiReply dimensions() const;
    ApiReply userValues(const ApiRequest &request) const;
    ApiReply submitValues(const ApiRequest &request);

    bool contains(int64_t id) const { return byId_.contains(id); }
    void reset();

private:
    AssessmentValueStore::Answer readAnswer(int64_t assessmentId,
                                            const boost::json::value &answer) const;
    void checkValue(const boost::json::object &assessment, const boost::json::value &value,
                    std::string_view side) const;

    boost::json::array assessments_;
    // Pointers to elements of assessments_: that array must not grow or be reassigned once this
    // map is filled.
    std::map<int64_t, const boost::json::object *> byId_;
    boost::json::value dimensions_;
    AssessmentValueStore values_;
};

} // namespace kinu::demo

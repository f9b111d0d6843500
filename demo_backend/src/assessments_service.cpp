/*
 * Loads the assessment fixtures once, checks them, and then answers requests from the copies in
 * memory. The constructor refuses malformed data by throwing, so the later methods can read the
 * checked members without testing them again. Submitted values go through submitValues, which
 * turns each answer into a store record with readAnswer and checkValue, and they reach the value
 * store only after the entire body has passed. Problems found in a request become 400 or 404
 * replies, not exceptions.
 */
#include "assessments_service.h"

#include "json_access.h"

#include <set>

namespace json = boost::json;

namespace kinu::demo {

namespace {

// The answer inputs of the module, by their exact texts.
const std::set<std::string, std::less<>> kAssessmentTypes = {"Drop-down", "Video-Slider",
                                                             "Multiple Choice", "Discrete slider"};

// A video-slider answer is the slider position in whole seconds.
bool isWholeSeconds(std::string_view text) {
    // The limit is inclusive: "3600" passes and "3601" does not. Text that parseId cannot read
    // gives an empty optional and so false.
    const auto seconds = parseId(text);
    return seconds && *seconds <= 3600;
}

} // namespace

// Throws on the first bad fixture item, so no half-checked service comes into being. assessments_
// must stay unchanged after the loop, because byId_ keeps pointers to its elements.
AssessmentsService::AssessmentsService(const std::filesystem::path &dataDir)
    : assessments_(asArray(loadJsonFile(dataDir / "assessments.json"), "assessments"))
    , dimensions_(loadJsonFile(dataDir / "assessments_dimensions.json"))
    , values_(loadJsonFile(dataDir / "assessment_values.json")) {
    for (const auto &item : assessments_) {
        const auto &assessment = asObject(item, "assessment");
        const int64_t id = intMember(assessment, "id");
        // checkValue treats every type but Video-Slider as a choice from a list, so a misspelt
        // type would be checked by the wrong rule if it got through here.
        if (!kAssessmentTypes.contains(stringMember(assessment, "assessment_type"))) {
            throw JsonShapeError("assessment " + std::to_string(id) + " has an unknown type");
        }
        // readAnswer calls as_bool on this member, which throws on any other kind of value.
        if (!member(assessment, "is_bilateral").is_bool()) {
            throw JsonShapeError("assessment " + std::to_string(id) + ": is_bilateral");
        }
        // Called for the check alone: checkValue later reads each of these values as a string.
        for (const auto &value : arrayMember(assessment, "available_assessment_values")) {
            stringMember(asObject(value, "available value"), "value");
        }
        // emplace keeps the existing entry when the id is taken, so a false result means a
        // duplicate in the fixture.
        if (!byId_.emplace(id, &assessment).second) {
            throw JsonShapeError("assessment " + std::to_string(id) + " is listed twice");
        }
    }
    const auto &dimensions = asObject(dimensions_, "dimensions");
    // The results are dropped: these two calls only check the shape before dimensions() hands out
    // the document as it is.
    arrayMember(dimensions, "assessment_series");
    arrayMember(dimensions, "assessment_categories");
}

ApiReply AssessmentsService::assessments() const {
    return ApiReply::success(assessments_);
}

ApiReply AssessmentsService::assessment(int64_t id) const {
    const auto it = byId_.find(id);
    if (it == byId_.end()) {
        return ApiReply::failure(404, "Assessment " + std::to_string(id) + " not found");
    }
    return ApiReply::success(*it->second);
}

ApiReply AssessmentsService::dimensions() const {
    return ApiReply::success(dimensions_);
}

ApiReply AssessmentsService::userValues(const ApiRequest &request) const {
    const auto userId = request.param("user_id");
    if (!userId) {
        return ApiReply::failure(400, "user_id is required");
    }
    return ApiReply::success(values_.valuesOf(*userId));
}

// The body is an array of {"user_id": text, "assessment_values": {id: answer}}
// where an answer is a value text, or {"left_value", "right_value"} for a
// bilateral assessment (a member of a series may also take a value text). Nothing is stored unless
// every answer is valid.
ApiReply AssessmentsService::submitValues(const ApiRequest &request) {
    // This overload reports bad syntax through error instead of throwing, so it gets its own 400
    // message.
    boost::system::error_code error;
    const json::value body = json::parse(request.body, error);
    if (error) {
        return ApiReply::failure(400, "The body is not JSON");
    }
    // Everything is read into this list first and recorded in a second pass, so a bad answer in
    // the last entry leaves the store untouched. Entries stay in body order, and a user id that
    // appears twice is recorded twice in turn.
    std::vector<std::pair<std::string, std::vector<AssessmentValueStore::Answer>>> submissions;
    try {
        const auto &entries = asArray(body, "the body");
        if (entries.empty()) {
            throw JsonShapeError("the body holds no submission");
        }
        for (const auto &entry : entries) {
            const auto &submission = asObject(entry, "a submission");
            std::vector<AssessmentValueStore::Answer> answers;
            const auto &values =
                asObject(member(submission, "assessment_values"), "\"assessment_values\"");
            for (const auto &[key, answer] : values) {
                const auto id = parseId(key);
                // Keys are text in JSON: "12" becomes 12 and must be a loaded id, which also makes
                // byId_.at() in readAnswer certain to succeed.
                if (!id || !byId_.contains(*id)) {
                    throw JsonShapeError("unknown assessment \"" + std::string(key) + "\"");
                }
                answers.push_back(readAnswer(*id, answer));
            }
            if (answers.empty()) {
                throw JsonShapeError("\"assessment_values\" is empty");
            }
            submissions.emplace_back(stringMember(submission, "user_id"), std::move(answers));
        }
    } catch (const JsonShapeError &shape) {
        return ApiReply::failure(400, shape.what());
    }
    json::array made;
    for (const auto &[userId, answers] : submissions) {
        // The records of all users go into one flat array, in the order of the submissions.
        for (auto &record : values_.record(userId, answers)) {
            made.push_back(std::move(record));
        }
    }
    return ApiReply::success(std::move(made));
}

AssessmentValueStore::Answer AssessmentsService::readAnswer(int64_t assessmentId,
                                                            const json::value &answer) const {
    const auto &assessment = *byId_.at(assessmentId);
    const std::string name = "assessment " + std::to_string(assessmentId);
    // A series answers every member with one value, two-sided or not.
    const auto series = assessment.find("assessment_series_id");
    // A series id of null counts as no series, just like a missing member.
    const bool inSeries = series != assessment.end() && !series->value().is_null();
    // Three cases: a one-sided assessment takes a text, a bilateral one in a series takes a text
    // or an object, and a bilateral one outside a series takes only the object.
    if (!assessment.at("is_bilateral").as_bool() || (inSeries && answer.is_string())) {
        checkValue(assessment, answer, "");
        // get_string does not test the kind, so checkValue has to come first: it throws unless the
        // answer is a string.
        return {assessmentId, std::string(answer.get_string()), std::nullopt, std::nullopt};
    }
    if (!answer.is_object()) {
        throw JsonShapeError(name + " is bilateral: its answer needs left_value and right_value");
    }
    const auto &sides = answer.get_object();
    checkValue(assessment, member(sides, "left_value"), "left_value");
    checkValue(assessment, member(sides, "right_value"), "right_value");
    // An answer with left_value "2" and right_value "3" gives the id, no single value, then "2"
    // and "3".
    return {assessmentId, std::nullopt, std::string(sides.at("left_value").get_string()),
            std::string(sides.at("right_value").get_string())};
}

// Returns quietly if the value is acceptable and throws JsonShapeError if not, which submitValues
// turns into a 400. side only serves the message and is empty for a single value.
void AssessmentsService::checkValue(const json::object &assessment, const json::value &value,
                                    std::string_view side) const {
    // Built by appends: g++ 12 warns falsely (-Wrestrict) on the chained
    // concatenation in optimised builds.
    std::string name = "assessment ";
    name.append(std::to_string(assessment.at("id").as_int64()));
    if (!side.empty()) {
        name.append(" ").append(side);
    }
    if (!value.is_string()) {
        throw JsonShapeError(name + ": the answer must be a text");
    }
    const std::string_view text = value.get_string();
    if (assessment.at("assessment_type").as_string() == "Video-Slider") {
        if (!isWholeSeconds(text)) {
            throw JsonShapeError(name + ": a video-slider answer is a whole number of seconds");
        }
        return;
    }
    // The match is exact, including case and spaces, and an empty list accepts nothing.
    for (const auto &available : assessment.at("available_assessment_values").as_array()) {
        if (available.as_object().at("value").as_string() == text) {
            return;
        }
    }
    throw JsonShapeError(name + ": \"" + std::string(text) + "\" is not an available value");
}

void AssessmentsService::reset() {
    values_.reset();
}

} // namespace kinu::demo

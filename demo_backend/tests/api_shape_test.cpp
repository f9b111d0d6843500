// Every endpoint answers with the records the module's readers expect: the
// keys, their JSON types, and the ids that tie the records together.
#include "backend_fixture.h"
#include "json_shape.h"

#include <map>
#include <set>

namespace json = boost::json;

namespace kinu::demo::testing {
namespace {

// Each row gives a key, its JSON kind and, where the third value is true, leave for the key to be
// absent: template 307 passes kTemplate without its optional keys. The OrNull kinds also accept a
// null, so a reader must cope with both a missing key and a null one.
const Shape kAssessment = {
    {"id", Kind::Integer},
    {"partner_id", Kind::Integer},
    {"label", Kind::Text},
    {"assessment_thumbnail", Kind::TextOrNull, true},
    {"assessment_video", Kind::TextOrNull, true},
    {"assessment_type", Kind::Text},
    {"assessment_series_id", Kind::IntegerOrNull, true},
    {"assessment_category_id", Kind::IntegerOrNull, true},
    {"cues", Kind::Array},
    {"description", Kind::Text},
    {"available_assessment_values", Kind::Array},
    {"is_bilateral", Kind::Boolean},
    {"assessment_question", Kind::TextOrNull, true},
    {"answering_directions", Kind::TextOrNull, true},
    {"sub_assessment_order", Kind::IntegerOrNull, true},
    {"primary_assessment_id", Kind::IntegerOrNull, true},
};
// assessment_id repeats the id of the assessment the value sits in; the assessments test compares
// the two.
const Shape kAvailableValue = {
    {"id", Kind::Integer},
    {"description", Kind::Text},
    {"assessment_id", Kind::Integer},
    {"value", Kind::Text},
    {"assessment_value_image", Kind::TextOrNull, true},
};
const Shape kSeries = {
    {"id", Kind::Integer},
    {"name", Kind::Text},
    {"order", Kind::IntegerOrNull, true},
    {"description", Kind::Text},
    {"thumbnail_url", Kind::Text},
};
// The nested assessment_series entries are full series records, so the dimensions test checks them
// against kSeries again.
const Shape kCategory = {
    {"id", Kind::Integer},
    {"name", Kind::Text},
    {"order", Kind::IntegerOrNull, true},
    {"assessment_series", Kind::Array},
};
// The tests look up prescribed_execises by exactly this spelling, so the key here, in the tests
// and in the reply must change together.
const Shape kBodySegment = {
    {"body_segment_id", Kind::Integer},
    {"status", Kind::Text},
    {"label", Kind::Text},
    {"prescribed_execises", Kind::Array},
};
const Shape kPrescribedExercise = {
    {"id", Kind::Integer},
    {"name", Kind::Text},
    {"is_bilateral", Kind::Boolean},
    {"recommended_duration", Kind::Integer},
    {"exercise_video", Kind::Text},
    {"exercise_image", Kind::Text},
    {"exercise_audio_cue", Kind::Text},
    {"exercise_audio_name", Kind::Text},
    {"exercise_cues", Kind::Array},
};
const Shape kExerciseCue = {
    {"id", Kind::Integer}, {"exercise_id", Kind::Integer}, {"label", Kind::Text}};
const Shape kBodyFlag = {
    {"body_segment_id", Kind::Integer}, {"status", Kind::Text}, {"label", Kind::Text}};
const Shape kEquipment = {{"id", Kind::Integer}, {"label", Kind::Text}};
const Shape kTemplate = {
    {"id", Kind::Integer},
    {"name", Kind::Text},
    {"num_exercises", Kind::Integer},
    {"link_to_image", Kind::TextOrNull, true},
    {"modality", Kind::Text},
    {"duration", Kind::Integer},
    {"area_of_body", Kind::TextOrNull, true},
    {"equipment_needed", Kind::Array, true},
    {"tags", Kind::Array, true},
    {"description", Kind::TextOrNull, true},
};

// Takes a const noexcept kind test of json::value, such as &json::value::is_string, and applies it
// to each element. An empty array gives true, so a test that needs content must check for that
// separately. as_array throws on a value that is not an array, which is why callers check the
// shape first.
bool allOf(const json::value &array, bool (json::value::*is)() const noexcept) {
    for (const auto &element : array.as_array()) {
        if (!(element.*is)()) {
            return false;
        }
    }
    return true;
}

// The shape check comes first and is an ASSERT because the loop then reads keys with at and the
// as_ accessors, which throw on a missing key or a wrong kind.
TEST_F(BackendTest, AssessmentsCoverEveryAnswerTypeAndBothSides) {
    const auto assessments = resultOf("/api/v1/assessments");
    ASSERT_TRUE(allHaveShape(assessments, kAssessment));
    ASSERT_EQ(assessments.as_array().size(), 12u);

    std::set<std::string> types;
    std::set<int64_t> ids;
    int bilateral = 0;
    for (const auto &item : assessments.as_array()) {
        const auto &assessment = item.as_object();
        const int64_t id = assessment.at("id").as_int64();
        // insert returns false in second when the id is already in the set, so a repeated id fails
        // here and is named in the message.
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
        types.insert(std::string(assessment.at("assessment_type").as_string()));
        bilateral += assessment.at("is_bilateral").as_bool() ? 1 : 0;
        EXPECT_TRUE(allOf(assessment.at("cues"), &json::value::is_string)) << id;
        const auto &values = assessment.at("available_assessment_values");
        ASSERT_TRUE(allHaveShape(values, kAvailableValue)) << id;
        // Ties the nested records to their parent: each value must carry the id of the assessment
        // that lists it.
        for (const auto &value : values.as_array()) {
            EXPECT_EQ(value.at("assessment_id").as_int64(), id);
        }
        // The by-id endpoint serves the same record.
        EXPECT_EQ(resultOf("/api/v1/assessments/" + std::to_string(id)), item);
    }
    // Compares whole sets, so a missing answer type fails as surely as an unexpected one. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(types, (std::set<std::string>{"Drop-down", "Video-Slider", "Multiple Choice",
                                            "Discrete slider"}));
    // With the next check this allows 3 to 11 bilateral assessments out of the 12, so at least one
    // one-sided assessment is always present as well.
    EXPECT_GE(bilateral, 3);
    EXPECT_LT(bilateral, 12);
}

TEST_F(BackendTest, DimensionsGroupTheAssessmentsIntoCategoriesAndSeries) {
    const auto dimensions = resultOf("/api/v1/assessments_dimensions");
    ASSERT_TRUE(hasShape(
        dimensions, {{"assessment_series", Kind::Array}, {"assessment_categories", Kind::Array}}));
    ASSERT_TRUE(allHaveShape(dimensions.at("assessment_series"), kSeries));
    ASSERT_TRUE(allHaveShape(dimensions.at("assessment_categories"), kCategory));
    EXPECT_GE(dimensions.at("assessment_categories").as_array().size(), 3u);
    EXPECT_EQ(dimensions.at("assessment_series").as_array().size(), 2u);

    // Counts assessments per series id. Each series starts at 0, so one that no assessment refers
    // to still has an entry and fails the minimum of two below.
    std::map<int64_t, int> members;
    for (const auto &series : dimensions.at("assessment_series").as_array()) {
        members[series.at("id").as_int64()] = 0;
    }
    for (const auto &category : dimensions.at("assessment_categories").as_array()) {
        for (const auto &series : category.at("assessment_series").as_array()) {
            EXPECT_TRUE(hasShape(series, kSeries));
            // A series nested in a category must also be in the top-level list, since members was
            // filled from that list alone.
            EXPECT_TRUE(members.contains(series.at("id").as_int64()));
        }
    }
    int standaloneWithThumbnail = 0;
    const auto assessments = resultOf("/api/v1/assessments");
    for (const auto &assessment : assessments.as_array()) {
        // if_contains gives nullptr for an absent key. An absent series id and a null one both
        // lead to the else branch, where the assessment counts as standalone.
        const auto *series = assessment.as_object().if_contains("assessment_series_id");
        if (series && series->is_int64()) {
            // Must run before the increment: operator[] would add an entry for an unknown id
            // instead of reporting it.
            ASSERT_TRUE(members.contains(series->as_int64()));
            ++members[series->as_int64()];
        } else {
            const auto *thumbnail = assessment.as_object().if_contains("assessment_thumbnail");
            // The bool adds 1 only for a thumbnail that is present, a string and not empty. The
            // order matters, as the pointer is tested before it is used and the kind before
            // as_string.
            standaloneWithThumbnail +=
                thumbnail && thumbnail->is_string() && !thumbnail->as_string().empty();
        }
    }
    for (const auto &[series, count] : members) {
        EXPECT_GE(count, 2) << "series " << series;
    }
    // A category without series lists the assessments that have a thumbnail.
    EXPECT_GE(standaloneWithThumbnail, 3);
}

// Walks segment, exercise and cue, checking each level's shape before reading its keys. The totals
// at the end pin the data set: 8 exercises spread over exactly 3 segments.
TEST_F(BackendTest, PrescriptionsGroupEightExercisesByBodySegment) {
    const auto segments = resultOf("/api/v1/body_segments/body_segment_exercises?user_id=demo-user"
                                   "&exclude_all_equipment=true");
    ASSERT_TRUE(allHaveShape(segments, kBodySegment));
    size_t exercises = 0;
    size_t segmentsWithExercises = 0;
    for (const auto &segment : segments.as_array()) {
        const auto &list = segment.at("prescribed_execises");
        // A segment with an empty exercise list is valid and may appear in the reply; it just does
        // not count towards the three.
        segmentsWithExercises += list.as_array().empty() ? 0 : 1;
        for (const auto &exercise : list.as_array()) {
            ASSERT_TRUE(hasShape(exercise, kPrescribedExercise));
            ASSERT_TRUE(allHaveShape(exercise.at("exercise_cues"), kExerciseCue));
            const int64_t id = exercise.at("id").as_int64();
            for (const auto &cue : exercise.at("exercise_cues").as_array()) {
                EXPECT_EQ(cue.at("exercise_id").as_int64(), id);
            }
            EXPECT_GT(exercise.at("recommended_duration").as_int64(), 0);
            // The by-id endpoint must return a record equal to the listed one, cues included, not
            // a shortened form.
            EXPECT_EQ(resultOf("/api/v1/partner_exercises/" + std::to_string(id)), exercise);
            ++exercises;
        }
    }
    EXPECT_EQ(segmentsWithExercises, 3u);
    EXPECT_EQ(exercises, 8u);
}

TEST_F(BackendTest, PrescriptionsThatNeedEquipmentAreLeftOutWhenAsked) {
    // Counts how often exercise 209 appears over all segments. The query is appended straight
    // after the user id, so it must be empty or begin with an ampersand.
    const auto countGoblet = [this](const std::string &query) {
        int found = 0;
        const auto segments =
            resultOf("/api/v1/body_segments/body_segment_exercises?user_id=demo-user" + query);
        for (const auto &segment : segments.as_array()) {
            for (const auto &exercise : segment.at("prescribed_execises").as_array()) {
                found += exercise.at("id") == 209 ? 1 : 0;
            }
        }
        return found;
    };
    EXPECT_EQ(countGoblet("&exclude_all_equipment=true"), 0);
    // Exactly 1 shows that the exercise is listed without the filter and that it sits in one
    // segment only, so the 0 above comes from the filter and not from missing data.
    EXPECT_EQ(countGoblet(""), 1);
    // By id it is served either way.
    EXPECT_EQ(resultOf("/api/v1/partner_exercises/209").at("name"), "Goblet Squat");
}

TEST_F(BackendTest, HealthScoreAndBodyFlagsComeInTheEnvelope) {
    const auto score = resultOf("/api/v1/movement_health/score?user_id=demo-user");
    // Kind::Integer holds for this user, who has a score. For new-user the same key is null, so
    // this shape cannot be reused there.
    ASSERT_TRUE(hasShape(score, {{"movement_health_score", Kind::Integer}}));
    EXPECT_EQ(score.at("movement_health_score"), 72);
    const auto flags = resultOf("/api/v1/body_segments/user_body_flags?user_id=demo-user");
    ASSERT_TRUE(allHaveShape(flags, kBodyFlag));
    EXPECT_EQ(flags.as_array().size(), 5u);
    for (const auto &flag : flags.as_array()) {
        // The set is wrapped in parentheses because the macro would otherwise split its arguments
        // at the commas between the braces.
        EXPECT_TRUE((std::set<std::string>{"RED", "YELLOW", "GREEN"})
                        .contains(std::string(flag.at("status").as_string())));
    }

    // Users with values of their own: no score yet and four flags.
    EXPECT_TRUE(resultOf("/api/v1/movement_health/score?user_id=new-user")
                    .at("movement_health_score")
                    .is_null());
    EXPECT_EQ(resultOf("/api/v1/body_segments/user_body_flags?user_id=new-user").as_array().size(),
              4u);
    // The third user shows that the score depends on user_id: 72, null and 100 for the three ids.
    EXPECT_EQ(
        resultOf("/api/v1/movement_health/score?user_id=athlete-user").at("movement_health_score"),
        100);
}

TEST_F(BackendTest, EquipmentAttributesAndTemplatesHaveTheirShapes) {
    ASSERT_TRUE(allHaveShape(resultOf("/api/v1/exercises/equipment"), kEquipment));

    const auto attributes = resultOf("/api/v1/workout_templates/attributes");
    ASSERT_TRUE(hasShape(
        attributes,
        {{"Modality", Kind::Array}, {"Duration", Kind::Array}, {"Area_of_body", Kind::Array}}));
    // These kinds matter to callers: durations are integers, while modalities and body areas are
    // texts.
    EXPECT_TRUE(allOf(attributes.at("Modality"), &json::value::is_string));
    EXPECT_TRUE(allOf(attributes.at("Duration"), &json::value::is_int64));
    EXPECT_TRUE(allOf(attributes.at("Area_of_body"), &json::value::is_string));

    const auto templates = resultOf("/api/v1/workout_templates/list?user_id=demo-user");
    ASSERT_TRUE(allHaveShape(templates, kTemplate));
    // The count of 7 includes template 307, which the loop below treats apart.
    EXPECT_EQ(templates.as_array().size(), 7u);
    for (const auto &workoutTemplate : templates.as_array()) {
        // 307 comes without its optional keys.
        if (workoutTemplate.at("id") != 307) {
            // at throws when the key is absent, so these three checks have to stay inside the
            // condition. Tags must not be empty, whereas an empty equipment_needed passes, since
            // allOf is true for an empty array.
            EXPECT_FALSE(workoutTemplate.at("tags").as_array().empty());
            EXPECT_TRUE(allOf(workoutTemplate.at("tags"), &json::value::is_string));
            EXPECT_TRUE(allOf(workoutTemplate.at("equipment_needed"), &json::value::is_int64));
        }
        // num_exercises is a required key, so this check covers 307 too.
        EXPECT_GT(workoutTemplate.at("num_exercises").as_int64(), 0);
    }
}

// Every endpoint, as the module calls it.
const std::vector<std::string> kEndpoints = {
    "/api/v1/assessments",
    "/api/v1/assessments/101",
    "/api/v1/assessments_dimensions",
    "/api/v1/assessment_values?user_id=demo-user",
    "/api/v1/body_segments/body_segment_exercises?user_id=demo-user&exclude_all_equipment=true",
    "/api/v1/partner_exercises/204",
    "/api/v1/movement_health/score?user_id=demo-user",
    "/api/v1/body_segments/user_body_flags?user_id=demo-user",
    "/api/v1/exercises/equipment",
    "/api/v1/workout_templates/attributes",
    "/api/v1/workout_templates/generate_workout_from_attributes?duration=10"
    "&area_of_body=Full%20Body&modality=Mobility&user_id=demo-user&available_equipment%5B1%5D=1",
    "/api/v1/workout_templates/306/generate_workout?user_id=demo-user",
    "/api/v1/workout_templates/list?user_id=demo-user",
};

// Checks only the wrapper around the result; what lies inside differs by endpoint and is left to
// the tests above. A new endpoint is covered here and in the media test once it is added to
// kEndpoints.
TEST_F(BackendTest, EveryEndpointAnswersInTheEnvelope) {
    for (const auto &target : kEndpoints) {
        SCOPED_TRACE(target);
        const auto response = get(target);
        // An ASSERT, because the response is dereferenced on the next line and there is nothing to
        // read if the request failed.
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(response->get_header_value("Content-Type"), "application/json; charset=utf-8");
        const auto body = bodyJson(response);
        // On success error_message may be null or left out; the 404 test asks for a text instead.
        ASSERT_TRUE(hasShape(
            body, {{"success", Kind::Boolean}, {"error_message", Kind::TextOrNull, true}}));
        EXPECT_EQ(body.at("success"), true);
        // Only the presence of result is checked, as its kind varies between endpoints.
        EXPECT_TRUE(body.as_object().contains("result"));
    }
}

// Walks arrays and objects depth first and appends each string value that starts with "http".
// Object keys are not examined, other values are skipped and duplicates are kept. Results are
// added to urls without clearing it, so one vector can gather several replies.
void collectUrls(const json::value &value, std::vector<std::string> &urls) {
    if (value.is_string() && value.as_string().starts_with("http")) {
        urls.emplace_back(value.as_string());
    } else if (value.is_array()) {
        for (const auto &element : value.as_array()) {
            collectUrls(element, urls);
        }
    } else if (value.is_object()) {
        for (const auto &[key, member] : value.as_object()) {
            collectUrls(member, urls);
        }
    }
}

TEST_F(BackendTest, EveryMediaUrlPointsAtThisServerAndExists) {
    std::vector<std::string> urls;
    for (const auto &target : kEndpoints) {
        const auto response = get(target);
        ASSERT_TRUE(response);
        // Searches the raw body, so "{{" is found in any string, not just in those collectUrls
        // picks up. JSON itself never needs two opening braces in a row, because an object starts
        // with a key.
        EXPECT_EQ(response->body.find("{{"), std::string::npos) << target;
        collectUrls(bodyJson(response), urls);
    }
    // Videos, thumbnails, value pictures, spoken names and tips.
    ASSERT_GE(urls.size(), 50u);
    // Also the list of permitted extensions: types.at below throws for one that is not here, so a
    // new media format needs an entry.
    const std::map<std::string, std::string> types = {{".mp4", "video/mp4"},
                                                      {".mp3", "audio/mpeg"},
                                                      {".png", "image/png"},
                                                      {".jpg", "image/jpeg"}};
    const std::string prefix = backend->baseUrl() + "/media/";
    // The minimum of 50 counts repeats, but the set makes each file be fetched just once.
    const std::set<std::string> unique(urls.begin(), urls.end());
    for (const auto &url : unique) {
        SCOPED_TRACE(url);
        // Has to hold before the substr below, which cuts off the base URL by length and leaves a
        // path starting with /media/.
        ASSERT_TRUE(url.starts_with(prefix));
        // Media needs no key.
        const auto response = client().Get(url.substr(backend->baseUrl().size()));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200);
        EXPECT_FALSE(response->body.empty());
        // The extension is taken from the last dot on, so a URL ending in clip.mp4 gives ".mp4"
        // and expects video/mp4.
        EXPECT_EQ(response->get_header_value("Content-Type"), types.at(url.substr(url.rfind('.'))));
    }
}

TEST_F(BackendTest, UnknownIdsAndPathsAnswer404WithJson) {
    struct Case {
        std::string method;
        std::string target;
    };
    // The long assessment id has more digits than an int64_t can hold, and must be answered like
    // any unknown id. The last case steps out of the media folder with ".." and must get the same
    // 404 as a clip that does not exist.
    const std::vector<Case> cases = {
        {"GET", "/api/v1/assessments/999"},
        {"GET", "/api/v1/assessments/99999999999999999999999"},
        {"GET", "/api/v1/partner_exercises/999"},
        {"GET", "/api/v1/workout_templates/999/generate_workout?user_id=demo-user"},
        {"POST", "/api/v1/relief/999/next_page"},
        {"GET", "/api/v1/no_such_endpoint"},
        {"GET", "/media/exercises/no_such_clip.mp4"},
        {"GET", "/media/../data/assessments.json"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method + " " + c.target);
        // The POST case sends a JSON body with both fields filled in, aimed at the unknown id 999.
        const auto response =
            c.method == "GET" ? get(c.target)
                              : post(c.target, R"({"current_node": 0, "assessment_values": {}})");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 404);
        // For an error, error_message is required and must be a text, so neither a null nor a
        // missing key passes.
        EXPECT_TRUE(hasShape(bodyJson(response),
                             {{"success", Kind::Boolean}, {"error_message", Kind::Text}}));
    }
}

// The path is served for GET, so the reply has to tell a wrong method (405) from an unknown path
// (404).
TEST_F(BackendTest, AWrongMethodOnAKnownPathIs405) {
    const auto response = post("/api/v1/assessments", "{}");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 405);
}

} // namespace
} // namespace kinu::demo::testing

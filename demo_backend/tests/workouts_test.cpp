// Generated workouts: the nested records the session screens read, built from
// a template or from the builder's answers, and fixtures with nothing to
// generate from.
#include "backend_fixture.h"
#include "json_shape.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

namespace json = boost::json;

namespace kinu::demo::testing {
namespace {

// The shapes from here to kCue describe one workout from the outside in. A shape tells only that a
// nested value is an array or an object, so checkWorkout goes down level by level and applies the
// next shape to what it finds there.
const Shape kWorkout = {
    {"id", Kind::Integer},         {"workout_template_body", Kind::Object},
    {"partner_id", Kind::Integer}, {"created_at", Kind::Text},
    {"updated_at", Kind::Text},
};
const Shape kTemplateBody = {
    {"workout_name", Kind::Text},
    {"workout_blocks", Kind::Array},
    {"workout_duration", Kind::Integer},
    {"workout_modality", Kind::Text},
    {"workout_description", Kind::Text},
    {"workout_area_of_body", Kind::Text},
    {"required_equipment_labels", Kind::Array, true},
};
// The shape lets "exercises" be missing, but checkWorkout reads it from every block with at(),
// which throws when the key is absent.
const Shape kBlock = {
    {"exercises", Kind::Array, true},
    {"block_name", Kind::Text},
    {"number_of_repetitions", Kind::Integer},
    {"block_description", Kind::Text, true},
};
// "exercise_id" may come as 209 or as "209"; checkWorkout turns both into the same number.
const Shape kWorkoutExercise = {
    {"reps", Kind::Integer},
    {"rest", Kind::Integer},
    {"sets", Kind::Integer},
    {"duration", Kind::Integer},
    {"is_amrap", Kind::Boolean},
    {"is_timed", Kind::Boolean},
    {"exercise_id", Kind::IntegerOrText},
    {"exercise_type", Kind::Text},
    {"exercise_data", Kind::Object},
};
const Shape kExerciseData = {
    {"id", Kind::Integer},
    {"name", Kind::Text},
    {"is_bilateral", Kind::Boolean},
    {"tags", Kind::Array},
    {"recommended_duration", Kind::Integer},
    {"exercise_video_url", Kind::Text},
    {"exercise_image_url", Kind::Text},
    {"exercise_equipment", Kind::Array},
    {"exercise_cues", Kind::Array},
    {"exercise_audio_cue_url", Kind::Text},
    {"exercise_audio_name_url", Kind::Text},
};
const Shape kCue = {
    {"id", Kind::Integer},      {"exercise_id", Kind::Integer}, {"label", Kind::Text},
    {"created_at", Kind::Text}, {"updated_at", Kind::Text},
};

bool isIsoDateTime(const json::value &text) {
    // Static, so the pattern is compiled once. The whole text must match: 2024-05-01T08:30:00Z
    // passes, while a fraction of a second or an offset such as +00:00 fails. Only digits are
    // checked, so a month 13 would pass.
    static const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    return text.is_string() && std::regex_match(std::string(text.as_string()), iso);
}

// Checks the whole record and returns the ids of its exercises, in order.
std::vector<int64_t> checkWorkout(const json::value &workout) {
    std::vector<int64_t> ids;
    EXPECT_TRUE(hasShape(workout, kWorkout));
    // ASSERT macros can't be used in a function that returns a value, so the shape is tested again
    // to leave early. The caller then gets no ids, and the at() calls below are not reached with
    // missing keys.
    if (!hasShape(workout, kWorkout)) {
        return ids;
    }
    EXPECT_TRUE(isIsoDateTime(workout.at("created_at")));
    EXPECT_TRUE(isIsoDateTime(workout.at("updated_at")));
    const auto &body = workout.at("workout_template_body");
    EXPECT_TRUE(hasShape(body, kTemplateBody));
    // allHaveShape also fails on an empty array, so a workout needs at least one block, each block
    // an exercise and each exercise a cue.
    EXPECT_TRUE(allHaveShape(body.at("workout_blocks"), kBlock));
    for (const auto &block : body.at("workout_blocks").as_array()) {
        EXPECT_TRUE(allHaveShape(block.at("exercises"), kWorkoutExercise));
        for (const auto &exercise : block.at("exercises").as_array()) {
            const auto &data = exercise.at("exercise_data");
            EXPECT_TRUE(hasShape(data, kExerciseData));
            EXPECT_TRUE(allHaveShape(data.at("exercise_cues"), kCue));
            for (const auto &cue : data.at("exercise_cues").as_array()) {
                EXPECT_TRUE(isIsoDateTime(cue.at("created_at")));
            }
            const auto &id = exercise.at("exercise_id");
            // stoll throws on text that doesn't start with a number, which fails the test.
            const int64_t number =
                id.is_int64() ? id.as_int64() : std::stoll(std::string(id.as_string()));
            // The id is held twice, in the entry and in its nested data, and both must name the
            // same exercise.
            EXPECT_EQ(number, data.at("id").as_int64());
            // Repeated exercises stay in the list, so its size counts entries over all blocks and
            // std::count can find duplicates.
            ids.push_back(number);
        }
    }
    return ids;
}

// The reference points into `workout`, which must outlive it.
const json::value &body(const json::value &workout) {
    return workout.at("workout_template_body");
}

TEST_F(BackendTest, TemplatesGenerateTheirWorkout) {
    const auto templates = resultOf("/api/v1/workout_templates/list?user_id=demo-user");
    for (const auto &workoutTemplate : templates.as_array()) {
        const int64_t id = workoutTemplate.at("id").as_int64();
        SCOPED_TRACE(id);
        const auto workout = resultOf("/api/v1/workout_templates/" + std::to_string(id) +
                                      "/generate_workout?user_id=demo-user");
        const auto ids = checkWorkout(workout);
        // The template's count covers the exercises of all its blocks together, which is why
        // checkWorkout gathers the ids across blocks.
        EXPECT_EQ(static_cast<int64_t>(ids.size()), workoutTemplate.at("num_exercises").as_int64());
        EXPECT_EQ(body(workout).at("workout_name"), workoutTemplate.at("name"));
        EXPECT_EQ(body(workout).at("workout_duration"), workoutTemplate.at("duration"));
        EXPECT_EQ(body(workout).at("workout_modality"), workoutTemplate.at("modality"));
    }
    const auto strength = resultOf("/api/v1/workout_templates/303/generate_workout?user_id=u");
    EXPECT_EQ(body(strength).at("required_equipment_labels"), json::array({"Dumbbells"}));
}

TEST_F(BackendTest, GeneratedWorkoutsFollowTheAnswersAndTheEquipment) {
    // Both requests share this query, so the equipment is the only difference between the two
    // workouts. In the second one %5B1%5D is the encoded form of [1], giving
    // available_equipment[1]=1.
    const std::string query = "/api/v1/workout_templates/generate_workout_from_attributes"
                              "?duration=20&area_of_body=Lower%20Body&modality=Strength&user_id=u";
    const auto without = resultOf(query);
    const auto withDumbbells = resultOf(query + "&available_equipment%5B1%5D=1");
    const auto withoutIds = checkWorkout(without);
    const auto withIds = checkWorkout(withDumbbells);

    // Goblet squats (209) need dumbbells.
    EXPECT_EQ(std::count(withoutIds.begin(), withoutIds.end(), 209), 0);
    EXPECT_EQ(std::count(withIds.begin(), withIds.end(), 209), 1);
    // With no equipment needed the key is still there with an empty list; at() would throw if it
    // were left out.
    EXPECT_EQ(body(without).at("required_equipment_labels"), json::array());
    EXPECT_EQ(body(withDumbbells).at("required_equipment_labels"), json::array({"Dumbbells"}));
    for (const auto *workout : {&without, &withDumbbells}) {
        // The duration goes out as query text and must come back as the number 20.
        EXPECT_EQ(body(*workout).at("workout_duration"), 20);
        EXPECT_EQ(body(*workout).at("workout_modality"), "Strength");
        EXPECT_EQ(body(*workout).at("workout_area_of_body"), "Lower Body");
    }
    // Each generation is a new workout.
    EXPECT_NE(without.at("id"), withDumbbells.at("id"));
}

TEST_F(BackendTest, GeneratingNeedsEveryAnswer) {
    // In order: no duration, no area, no user, a duration that is no number, and equipment that is
    // no number. A missing modality is not among them, as GeneratingWithoutAFocusFollowsTheArea
    // expects an answer without it.
    const std::vector<std::string> queries = {
        "area_of_body=Core&modality=Strength&user_id=u",
        "duration=10&modality=Strength&user_id=u",
        "duration=10&area_of_body=Core&modality=Strength",
        "duration=ten&area_of_body=Core&modality=Strength&user_id=u",
        "duration=10&area_of_body=Core&modality=Strength&user_id=u&available_equipment%5B1%5D=x",
    };
    for (const auto &query : queries) {
        SCOPED_TRACE(query);
        // Plain get is used because resultOf expects status 200.
        const auto response =
            get("/api/v1/workout_templates/generate_workout_from_attributes?" + query);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 400);
        const auto envelope = bodyJson(response);
        EXPECT_EQ(envelope.at("success"), false);
        EXPECT_TRUE(envelope.at("error_message").is_string());
    }
}

// Without a focus the body area alone picks the workout, which keeps its own.
TEST_F(BackendTest, GeneratingWithoutAFocusFollowsTheArea) {
    const auto workout = resultOf("/api/v1/workout_templates/generate_workout_from_attributes"
                                  "?duration=15&area_of_body=Lower%20Body&user_id=u");
    checkWorkout(workout);
    EXPECT_EQ(body(workout).at("workout_area_of_body"), "Lower Body");
    EXPECT_EQ(body(workout).at("workout_modality"), "Strength");
    EXPECT_EQ(body(workout).at("workout_duration"), 15);
}

// Optional keys the fixture leaves out are left out of the list too.
TEST_F(BackendTest, TemplatesWithoutOptionalKeysAreListedWithoutThem) {
    const auto templates = resultOf("/api/v1/workout_templates/list?user_id=u");
    // Points into `templates`, so it is valid only while that value lives and is not changed.
    const json::object *bare = nullptr;
    for (const auto &workoutTemplate : templates.as_array()) {
        if (workoutTemplate.at("id") == 307) {
            bare = &workoutTemplate.as_object();
        }
    }
    // Has to be an ASSERT: it ends the test before the null pointer is used below.
    ASSERT_NE(bare, nullptr);
    for (const auto *key :
         {"link_to_image", "area_of_body", "equipment_needed", "tags", "description"}) {
        EXPECT_FALSE(bare->contains(key)) << key;
    }
    EXPECT_EQ(bare->at("num_exercises"), 2);
}

// Fixtures without any workout to generate from: the backend still starts,
// answers the builder's request with a failure, and serves the templates.
TEST(DemoBackendWorkouts, NothingToGenerateFromIsAFailedAnswer) {
    // This backend is never started; it only tells which data directory is used when the options
    // give just a key. The path copies the string before the temporary backend goes away at the
    // end of the statement.
    const auto source = std::filesystem::path(DemoBackend(Options{"k"}).options().dataDir);
    // The process id keeps test processes running at the same time out of each other's copy.
    const auto data = std::filesystem::temp_directory_path() /
                      ("demo_backend_no_generated_" + std::to_string(getpid()));
    // A run that ended early may have left a directory of this name, and copy throws on files that
    // already exist. Removing a path that isn't there does nothing.
    std::filesystem::remove_all(data);
    std::filesystem::copy(source, data);
    std::ifstream in(data / "workouts.json");
    std::stringstream text;
    text << in.rdbuf();
    // The file is read whole and closed first, since opening the same path for writing below
    // empties it.
    in.close();
    json::value workouts = json::parse(text.str());
    // Only this list is emptied; the rest of the file stays, so template 301 can still give its
    // workout.
    workouts.as_object()["generated"] = json::array();
    // The unnamed stream is flushed and closed at the end of this statement, so the file is
    // complete before the backend is made.
    std::ofstream(data / "workouts.json") << json::serialize(workouts);

    DemoBackend backend(Options{"k", data.string()});
    backend.start();
    httplib::Client client("127.0.0.1", backend.port());
    const httplib::Headers key{{"Authorization", "Apikey k"}};
    const auto generated = client.Get("/api/v1/workout_templates/generate_workout_from_attributes"
                                      "?duration=10&area_of_body=Core&modality=Strength&user_id=u",
                                      key);
    ASSERT_TRUE(generated);
    // The query is complete, so this is a 404 and not the 400 that a missing answer gets.
    EXPECT_EQ(generated->status, 404);
    const json::value envelope = bodyJson(generated);
    EXPECT_EQ(envelope.at("success"), false);
    EXPECT_TRUE(envelope.at("error_message").is_string());
    const auto fromTemplate =
        client.Get("/api/v1/workout_templates/301/generate_workout?user_id=u", key);
    ASSERT_TRUE(fromTemplate);
    EXPECT_EQ(fromTemplate->status, 200);
    // Stopped first, so the data directory is not removed under a running backend.
    backend.stop();
    std::filesystem::remove_all(data);
}

TEST_F(BackendTest, TemplatesAreFilteredByTag) {
    const auto namesWith = [this](const std::string &tags) {
        // A set, so the order of the list doesn't matter to the comparisons.
        std::set<int64_t> ids;
        const auto templates = resultOf("/api/v1/workout_templates/list?user_id=u&tags=" + tags);
        for (const auto &workoutTemplate : templates.as_array()) {
            ids.insert(workoutTemplate.at("id").as_int64());
        }
        return ids;
    };
    EXPECT_EQ(namesWith("recommended"), (std::set<int64_t>{301, 302, 304}));
    EXPECT_EQ(namesWith("hips,legs"), (std::set<int64_t>{303, 305}));
    // An unknown tag is no error: resultOf still expects status 200, with an empty list.
    EXPECT_EQ(namesWith("no-such-tag"), std::set<int64_t>{});
}

} // namespace
} // namespace kinu::demo::testing

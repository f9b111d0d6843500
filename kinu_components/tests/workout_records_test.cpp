// The workout records' readers and writers: the required and optional keys,
// null as missing, JsonStringToInt, ISO 8601 date-times, list elements that
// must be objects, and the writers under the same keys.

#include "features/workout/domain/template_attributes.h"
#include "features/workout/domain/workout.h"
#include "features/workout/domain/workout_category.h"
#include "features/workout/domain/workout_json.h"
#include "features/workout/domain/workout_question.h"
#include "features/workout/domain/workout_template.h"

#include <gtest/gtest.h>

#include <string>

using namespace kinu;
using namespace kinu::workout;
namespace bj = boost::json;

namespace {

// A workout of one block holding one exercise; `exercise` replaces the
// exercise object and `block` the block's keys before "exercises".
std::string
workoutText(const std::string &exercise,
            const std::string &block = R"("block_name":"Flow","number_of_repetitions":2,)",
            const std::string &createdAt = R"("2024-03-01T10:00:00Z")") {
    // The pieces are spliced in as raw JSON. createdAt brings its own quotes, which lets a row
    // pass null or the bare number 12. A non-empty block must end in a comma because "exercises"
    // follows it directly. exercise may be several objects joined by commas, or something that is
    // no object at all.
    return R"({"id":5001,"partner_id":1,"created_at":)" + createdAt +
           R"(,"updated_at":"2024-03-01T10:00:00.250+02:00","workout_template_body":{
        "workout_name":"Flow","workout_duration":20,"workout_modality":"Mobility",
        "workout_description":"d","workout_area_of_body":"Full Body",
        "workout_blocks":[{)" +
           block + R"("exercises":[)" + exercise + "]}]}}";
}

// Both arguments are raw JSON text: 12 is written as a number and "12" with its quotes as a text,
// so a test chooses the JSON type as well as the value. An empty exerciseId leaves the key out
// altogether, which is a different case from passing null.
std::string exerciseText(const std::string &exerciseId,
                         const std::string &data = R"({"name":"Cat-Cow"})") {
    std::string text = R"({"reps":8,"rest":10,"sets":1,"duration":30,"is_amrap":false,)"
                       R"("is_timed":true,"exercise_type":"mobility","exercise_data":)" +
                       data;
    if (!exerciseId.empty()) {
        // The key is appended last with its own leading comma, so the text stays valid JSON
        // whether or not it is there.
        text += R"(,"exercise_id":)" + exerciseId;
    }
    return text + "}";
}

// Reads T from the text with "result" as the root of the key path. That is why the failure paths
// expected in these tests begin with "result", even when T is a nested record such as
// WorkoutBlock.
template <class T> T read(const std::string &text) {
    return T::fromJson(json::parse(text), QStringLiteral("result"));
}

// The key path of the read's failure, or "" when it read.
template <class T> std::string failurePath(const std::string &text) {
    // Only JsonReadError is turned into a path. An exception of another type leaves this function
    // and fails the test instead of passing for a read. The record itself is dropped, since
    // callers want just the outcome.
    try {
        read<T>(text);
        return "";
    } catch (const json::JsonReadError &e) {
        return e.path().toStdString();
    }
}

// Numbers are cut towards zero, so 12.9 gives 12. A text that is not wholly an integer gives 0
// instead of failing, as "12abc", " 7" and the empty text show, while one leading sign is
// accepted. A missing key, null, a boolean, a list and a number beyond 64 bits fail the read.
TEST(WorkoutRecords, ExerciseIdThroughJsonStringToInt) {
    struct Row {
        const char *exerciseId;     // "" leaves the key out
        std::optional<qint64> read; // none: the read fails
    } rows[] = {
        {"12", 12},      {"12.0", 12},    {"12.9", 12},      {R"("12")", 12},
        {R"("-3")", -3}, {R"("abc")", 0}, {R"("12abc")", 0}, {R"("")", 0},
        {R"("+7")", 7},  {R"("+-7")", 0}, {R"(" 7")", 0},    {"", {}},
        {"null", {}},    {"true", {}},    {"[12]", {}},      {"1e300", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.exerciseId);
        const std::string text = workoutText(exerciseText(row.exerciseId));
        if (!row.read) {
            // The path must lead down to the key itself, with the indexes of the block and the
            // exercise, so a failure reported for an enclosing object would not pass.
            EXPECT_EQ(failurePath<Workout>(text),
                      "result.workout_template_body.workout_blocks[0].exercises[0].exercise_id");
        } else {
            EXPECT_EQ(read<Workout>(text)
                          .workoutTemplateBody.workoutBlocks[0]
                          .workoutExercises[0]
                          .exerciseId,
                      *row.read);
        }
    }
}

// Three ways of leaving a value out are covered: an object without keys, keys set to null, and
// records that hold just their required keys. Comparing with a default-constructed record also
// checks the fields that no line names.
TEST(WorkoutRecords, OptionalKeysTakeTheirDefaultsAndNullCountsAsMissing) {
    // An exercise_data object without keys, a block without exercises or
    // description, a template without its optional keys.
    const Workout bare = read<Workout>(workoutText(exerciseText("7", "{}")));
    // The reference points into bare, which is a named local and so outlives it. Binding to a
    // member of the temporary that read() returns, through operator[], would leave the reference
    // dangling.
    const ExerciseData &data =
        bare.workoutTemplateBody.workoutBlocks[0].workoutExercises[0].exerciseData;
    EXPECT_EQ(data, ExerciseData{});
    EXPECT_TRUE(data.getExerciseCues().isEmpty());
    const Workout nulls = read<Workout>(workoutText(exerciseText(
        "7", R"({"id":null,"name":null,"is_bilateral":null,"tags":null,"exercise_cues":null,
                 "exercise_equipment":null,"exercise_video_url":null})")));
    EXPECT_EQ(nulls.workoutTemplateBody.workoutBlocks[0].workoutExercises[0].exerciseData,
              ExerciseData{});

    // Read on its own instead of inside a workout, because workoutText always writes an
    // "exercises" key and the case here is a block without one.
    const WorkoutBlock block =
        read<WorkoutBlock>(R"({"block_name":"Rest","number_of_repetitions":1})");
    EXPECT_TRUE(block.workoutExercises.isEmpty());
    EXPECT_EQ(block.blockDescription, "");
    EXPECT_EQ(read<WorkoutBlock>(R"({"block_name":"R","number_of_repetitions":1,
                                     "exercises":null,"block_description":null})"),
              (WorkoutBlock{.blockName = "R", .numberOfRepetitions = 1}));

    const WorkoutTemplate t = read<WorkoutTemplate>(
        R"({"id":307,"name":"Reset","num_exercises":2,"modality":"Recovery","duration":2})");
    // Fields not named in the initializer keep the defaults of WorkoutTemplate, so this one
    // comparison covers the required values and the absent optional keys together.
    EXPECT_EQ(
        t,
        (WorkoutTemplate{
            .id = 307, .name = "Reset", .numExercises = 2, .modality = "Recovery", .duration = 2}));
    const WorkoutCategory category = read<WorkoutCategory>(R"({"name":"Core"})");
    EXPECT_TRUE(category.tags.isEmpty());
    EXPECT_TRUE(category.workoutTemplates.isEmpty());
    EXPECT_TRUE(read<WorkoutTemplateBody>(R"({"workout_name":"n","workout_blocks":[],
        "workout_duration":1,"workout_modality":"m","workout_description":"d",
        "workout_area_of_body":"a"})")
                    .requiredEquipmentLabels.isEmpty());
}

// Checks values at each level of the record, then sends the whole record through the writer and
// back. The exercise id arrives as the text "204" here, while the id inside exercise_data is a
// number.
TEST(WorkoutRecords, AFullExerciseReadsEveryField) {
    const Workout w = read<Workout>(workoutText(
        exerciseText(R"("204")", R"({
        "id":204,"name":"Cat-Cow","is_bilateral":true,"tags":["spine"],"recommended_duration":30,
        "exercise_video_url":"v.mp4","exercise_image_url":"i.jpg",
        "exercise_equipment":[{"id":4,"label":"Yoga Mat"}],
        "exercise_cues":[{"id":1,"exercise_id":204,"label":"Round your back","created_at":"2024-01-02T03:04:05Z","updated_at":"2024-01-02T03:04:05Z"},
                         {"id":2,"exercise_id":204,"label":"Breathe","created_at":"2024-01-02T03:04:05Z","updated_at":"2024-01-03T00:00:00Z"}],
        "exercise_audio_cue_url":"c.mp3","exercise_audio_name_url":"n.mp3"})"),
        R"("block_name":"Flow","number_of_repetitions":2,"block_description":"Twice",)"));
    const WorkoutBlock &block = w.workoutTemplateBody.workoutBlocks[0];
    EXPECT_EQ(block.blockName, "Flow");
    EXPECT_EQ(block.numberOfRepetitions, 2);
    EXPECT_EQ(block.blockDescription, "Twice");
    const WorkoutExercise &e = block.workoutExercises[0];
    EXPECT_EQ(e.exerciseId, 204);
    // The exercise's own blockName stays unset although the block around it is named "Flow":
    // reading does not copy the name down into its exercises.
    EXPECT_FALSE(e.blockName.has_value());
    // The cues come back as their labels alone, in the order of the JSON list.
    EXPECT_EQ(e.exerciseData.getExerciseCues(), (QStringList{"Round your back", "Breathe"}));
    EXPECT_EQ(e.exerciseData.exerciseEquipment, (QList<Equipment>{{4, "Yoga Mat"}}));
    EXPECT_EQ(e.exerciseData.tags, QStringList{"spine"});
    EXPECT_TRUE(e.exerciseData.isBilateral);
    EXPECT_EQ(e.exerciseData.exerciseCues[1].updatedAt,
              QDateTime(QDate(2024, 1, 3), QTime(0, 0), Qt::UTC));
    // The offset is kept: 10:00:00.250 at +02:00 is 08:00:00.250 UTC.
    EXPECT_EQ(w.updatedAt, QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0, 250), Qt::UTC));

    // What the writers give reads back to the same record.
    EXPECT_EQ(Workout::fromJson(w.toJson()), w);
    // The writer gives UTC with three digits of milliseconds, even though the text that was read
    // had none. A plain copy of the input would be "2024-03-01T10:00:00Z" and would not match.
    EXPECT_EQ(w.toJson().at("created_at"), "2024-03-01T10:00:00.000Z");
    // The id is written as a text, which the reader turns back into 204. Writing a number would
    // still survive the round trip above, so the written form needs its own check.
    EXPECT_EQ(e.toJson().at("exercise_id"), "204");
}

// Each row spoils one value of an otherwise readable workout and names the path at which reading
// must stop. An id of 1.5 fails here, whereas an exercise_id of 12.9 is cut to 12: only the latter
// goes through the lenient conversion. exercise_data itself may not be null, although the keys
// inside it may.
TEST(WorkoutRecords, WhatFailsTheRead) {
    struct Row {
        std::string text;
        // An empty path means the text must read. The last row uses it for 1000 repetitions of one
        // exercise, where 1001 already fails. In the row with two exercises, 4611686018427387904
        // is 2^62, so the product is 2^63, one more than a signed 64-bit integer holds; the bound
        // has to refuse it without being fooled by a wrapped product.
        std::string path;
    } rows[] = {
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":2,)",
                     R"("2024-13-01T10:00:00Z")"),
         "result.created_at"},
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":2,)",
                     R"("yesterday")"),
         "result.created_at"},
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":2,)", "null"),
         "result.created_at"},
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":"2",)"),
         "result.workout_template_body.workout_blocks[0].number_of_repetitions"},
        {workoutText(exerciseText("1"), R"("number_of_repetitions":2,)"),
         "result.workout_template_body.workout_blocks[0].block_name"},
        {workoutText(R"("not an exercise")"),
         "result.workout_template_body.workout_blocks[0].exercises[0]"},
        {workoutText(exerciseText("1", "null")),
         "result.workout_template_body.workout_blocks[0].exercises[0].exercise_data"},
        {workoutText(exerciseText("1", R"({"exercise_cues":[{"id":1,"exercise_id":1,"label":"x",
            "created_at":"2024-01-01T00:00:00Z","updated_at":"soon"}]})")),
         "result.workout_template_body.workout_blocks[0].exercises[0].exercise_data.exercise_cues["
         "0].updated_at"},
        {workoutText(exerciseText("1", R"({"exercise_equipment":[4]})")),
         "result.workout_template_body.workout_blocks[0].exercises[0].exercise_data.exercise_"
         "equipment[0]"},
        {workoutText(exerciseText("1", R"({"duration":12.0,"id":1.5})")),
         "result.workout_template_body.workout_blocks[0].exercises[0].exercise_data.id"},
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":12,)", "12"),
         "result.created_at"},
        // More moves, repetitions played out, than a session can hold; up to
        // that bound it reads.
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":2000000000,)"),
         "result.workout_template_body.workout_blocks"},
        {workoutText(exerciseText("1") + "," + exerciseText("2"),
                     R"("block_name":"F","number_of_repetitions":4611686018427387904,)"),
         "result.workout_template_body.workout_blocks"},
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":1001,)"),
         "result.workout_template_body.workout_blocks"},
        {workoutText(exerciseText("1"), R"("block_name":"F","number_of_repetitions":1000,)"), ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(failurePath<Workout>(row.text), row.path);
    }
    // A list element of the wrong type is reported with its index. The text "3" is not taken for
    // an equipment object.
    EXPECT_EQ(failurePath<WorkoutTemplate>(R"({"id":1,"name":"n","num_exercises":1,"modality":"m",
        "duration":1,"equipment_needed":["3"]})"),
              "result.equipment_needed[0]");
    // Keys are matched by their exact case: "area_of_body" does not stand in for the required
    // "Area_of_body", and the path names the spelling that was looked for.
    EXPECT_EQ(
        failurePath<TemplateAttributes>(R"({"Modality":[],"Duration":[10],"area_of_body":[]})"),
        "result.Area_of_body");
    // Durations must be JSON numbers. The text "10" is refused here, unlike exercise_id, where a
    // text holding digits is converted.
    EXPECT_EQ(
        failurePath<TemplateAttributes>(R"({"Modality":[],"Duration":["10"],"Area_of_body":[]})"),
        "result.Duration[0]");
}

// QDateTime compares moments, so texts with different offsets can equal the same utc value: 12:00
// at +02:00 and 08:30 at -01:30 are both 10:00 UTC. A text without an offset is taken as local
// time, and its expected value is built with Qt::LocalTime so that the row holds in whichever time
// zone the test runs.
TEST(WorkoutRecords, DateTimesInTheirIsoForms) {
    const QDateTime utc(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
    struct Row {
        const char *text;
        // Malformed or impossible values give an empty result instead of being adjusted: 30
        // February does not roll over into March, and hour 24 does not become the next midnight. A
        // dot without digits, a one-digit offset hour and the form without separators are refused
        // as well.
        std::optional<QDateTime> read; // none: no date-time
    } rows[] = {
        {"2024-03-01T10:00:00Z", utc},
        {"2024-03-01T10:00Z", utc},
        {"2024-03-01 10:00:00Z", utc},
        {"2024-03-01T10:00:00.000000Z", utc},
        {"2024-03-01T10:00:00.5Z", utc.addMSecs(500)},
        {"2024-03-01T12:00:00+02:00", utc},
        {"2024-03-01T12:00:00+0200", utc},
        {"2024-03-01T08:30:00-01:30", utc},
        {"2024-03-01T12:00:00+02", utc},
        {"2024-03-01T10:00:00", QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::LocalTime)},
        {"2024-03-01", QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime)},
        {"2024-02-30T10:00:00Z", {}},
        {"2024-03-01T24:00:00Z", {}},
        {"2024-03-01T10:60:00Z", {}},
        {"2024-03-01T10:00:00.Z", {}},
        {"2024-03-01T10:00:00ZZ", {}},
        {"2024-03-01T10:00:00+2:00", {}},
        {"2024-3-01T10:00:00Z", {}},
        {"20240301T100000Z", {}},
        {"", {}},
        {"yesterday", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(parseIsoDateTime(row.text), row.read);
    }
}

// The serialized text is compared as a whole, so the order of the keys counts along with their
// names and values. expanded is not set on the record, yet it must be written as false instead of
// being left out.
TEST(WorkoutRecords, QuestionsWriteUnderTheirKeys) {
    const WorkoutQuestion q{.id = 1,
                            .question = "Select the equipment available to you.",
                            .answers = {{.id = 4,
                                         .questionId = 1,
                                         .description = "Yoga Mat",
                                         .value = "Yoga Mat",
                                         .selected = true}},
                            .multipleChoice = true,
                            .type = "Equipment",
                            .icon = "assets/weight_icon.svg",
                            .answersSelected = "Yoga Mat"};
    EXPECT_EQ(
        bj::serialize(q.toJson()),
        R"({"id":1,"question":"Select the equipment available to you.","answers":[{"id":4,"question_id":1,"description":"Yoga Mat","value":"Yoga Mat","selected":true}],"expanded":false,"multiple_choice":true,"type":"Equipment","icon":"assets/weight_icon.svg","answers_selected":"Yoga Mat"})");
}

} // namespace

// workout_reader: reading a generated workout of 20 blocks of 10 exercises,
// each with its full exercise data (equipment, three cues with their
// date-times), from the response envelope into records, as a ratio to a raw
// Boost.JSON parse of the same text.

#include <features/workout/domain/workout.h>

#include <kinu_api/rest/envelope.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace kinu;
namespace bj = boost::json;

namespace {

// Cue ids are built from the exercise id so that no two cues of the workout share one: exercise
// 1000 gets 10000 to 10002 and exercise 1001 starts at 10010. This holds while an exercise has at
// most ten cues.
bj::object exerciseData(int id) {
    bj::array cues;
    for (int c = 0; c < 3; ++c) {
        cues.push_back(
            bj::object{{"id", id * 10 + c},
                       {"exercise_id", id},
                       {"label", "Keep your back long and breathe out " + std::to_string(c)},
                       {"created_at", "2024-03-01T10:00:00.000Z"},
                       {"updated_at", "2024-03-02T11:30:15.250Z"}});
    }
    return bj::object{
        {"id", id},
        {"name", "Exercise " + std::to_string(id)},
        {"is_bilateral", id % 2 == 0},
        {"tags", bj::array{"mobility", "hips"}},
        {"recommended_duration", 40},
        {"exercise_video_url",
         "https://media.example.com/exercises/" + std::to_string(id) + ".mp4"},
        {"exercise_image_url",
         "https://media.example.com/exercises/" + std::to_string(id) + ".jpg"},
        {"exercise_equipment", bj::array{bj::object{{"id", 4}, {"label", "Yoga Mat"}}}},
        {"exercise_cues", std::move(cues)},
        {"exercise_audio_cue_url",
         "https://media.example.com/audio/" + std::to_string(id) + "_cues.mp3"},
        {"exercise_audio_name_url",
         "https://media.example.com/audio/" + std::to_string(id) + "_name.mp3"}};
}

// Builds nested Boost.JSON values from the inside out and serializes them once. The caller hands
// this same text to both timed sides, so they read identical bytes.
std::string generatedWorkout(int blocks, int exercisesPerBlock) {
    bj::array blockList;
    for (int b = 0; b < blocks; ++b) {
        bj::array exercises;
        for (int e = 0; e < exercisesPerBlock; ++e) {
            // Ids run on across blocks: with 10 exercises per block, block 3, exercise 4 gets 1000
            // + 30 + 4 = 1034, and 20 blocks cover 1000 to 1199 without a repeat.
            const int id = 1000 + b * exercisesPerBlock + e;
            // The outer exercise_id alternates between a number (even e) and a text (odd e), so
            // the reader has to handle both forms within one document. The id inside exercise_data
            // stays a number.
            exercises.push_back(bj::object{
                {"reps", 10},
                {"rest", 15},
                {"sets", 1},
                {"duration", 45},
                {"is_amrap", false},
                {"is_timed", true},
                {"exercise_id", e % 2 == 0 ? bj::value(id) : bj::value(std::to_string(id))},
                {"exercise_type", "mobility"},
                {"exercise_data", exerciseData(id)}});
        }
        // The exercise list is moved out here; the next block starts with a fresh array because it
        // is declared inside the loop.
        blockList.push_back(bj::object{{"block_name", "Block " + std::to_string(b)},
                                       {"block_description", "Two rounds, moving smoothly."},
                                       {"number_of_repetitions", 2},
                                       {"exercises", std::move(exercises)}});
    }
    const bj::object workout{
        {"id", 5001},
        {"workout_template_body", bj::object{{"workout_name", "Your Mobility Session"},
                                             {"workout_blocks", std::move(blockList)},
                                             {"workout_duration", 20},
                                             {"workout_modality", "Mobility"},
                                             {"workout_description", "Built from your answers."},
                                             {"workout_area_of_body", "Full Body"},
                                             {"required_equipment_labels", bj::array{"Yoga Mat"}}}},
        {"partner_id", 1},
        {"created_at", "2024-03-01T10:00:00Z"},
        {"updated_at", "2024-03-01T10:00:00Z"}};
    return bj::serialize(
        bj::object{{"success", true}, {"result", workout}, {"error_message", nullptr}});
}

// Works from nanoseconds so that fractions of a microsecond survive; whole milliseconds would be
// too coarse for one round.
double micros(const QElapsedTimer &t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e3;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const std::string text = generatedWorkout(20, 10);
    http::HttpResponse response;
    response.statusCode = 200;
    response.contentType = "application/json; charset=utf-8";
    response.body = QByteArray::fromStdString(text);
    // The two are timed in turns, so that a busy machine slows both alike;
    // each keeps its best round.
    const int rounds = 500;
    // Takes a result from both sides, so that the work has a use and cannot be optimized away.
    std::size_t sink = 0;
    // A start value far above a real round, so the first round always replaces it.
    double raw = 1e300;
    double records = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        // The parsed document is a temporary that dies at the end of this statement, so the raw
        // time includes freeing it.
        sink = bj::parse(text).as_object().size();
        raw = std::min(raw, micros(t));

        // The block below ends the life of the workout before the clock is read, so destroying the
        // records is counted, just as the raw side counts freeing its document.
        t.restart();
        {
            // As the repository reads a fetched response: parsed into the thread's document
            // arena and read from its envelope.
            const workout::Workout w = readEnvelopeResponse<workout::Workout>(
                response, QStringLiteral("getWorkoutFromAttributes"),
                [](const bj::value &v, const json::Path &path) {
                    return workout::Workout::fromJson(v, path);
                });
            sink = static_cast<std::size_t>(w.workoutTemplateBody.workoutBlocks.size());
        }
        records = std::min(records, micros(t));
    }
    // Holds the block count of the last round, normally 20; zero means that the reader produced no
    // blocks, and no figure is printed.
    if (sink == 0) {
        return 1;
    }
    // The ratio compares the best rounds: 300 us for records against 200 us raw would print 1.50
    // x.
    std::printf("workout_reader: %.1f us (%.2f x reference)\n", records, records / raw);
    return 0;
}

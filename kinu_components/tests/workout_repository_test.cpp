// The workout repository: the five calls' paths and queries as sent (against
// the demo backend), the envelope's failures wrapped once with each call's
// default text (against a local server), and the client of the moment.

#include "features/workout/data/workout_repository.h"
#include "persistence/module_keys_manager.h"
#include "services/network_provider.h"

#include <demo_backend/demo_backend.h>

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>
#include <plain_error.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace kinu;
using namespace kinu::workout;
using kinu::testing::await;
using kinu::testing::TestServer;

namespace {

// Each test gets its own container, network manager and servers, so keys and recorded requests do
// not carry over from one test to the next. The repository is reached through its provider, with
// the network manager replaced by the fixture's.
class Repository : public ::testing::Test {
protected:
    Repository()
        : container({state::overrideWithValue(networkAccessManagerProvider, &manager)}) {}

    // Sets the key and the base address together through the notifier. It may be called again in
    // the middle of a test to point later calls at another server.
    void useBackend(const std::string &baseUrl, const QString &key = "demo-key") {
        container.read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys({.apiKey = key, .apiBaseUrl = QString::fromStdString(baseUrl)});
    }
    IWorkoutRepository &repository() { return *container.read(workoutRepositoryProvider); }

    // The servers come before the network manager, so that they go after it:
    // a server stopped first waits for the manager's idle keep-alive
    // connections to time out.
    std::optional<demo::DemoBackend> backend;
    TestServer server;
    TestServer other;
    QNetworkAccessManager manager;
    // Declared last and therefore destroyed first, while the manager whose address it was given is
    // still alive.
    state::Container container;
};

// The demo backend records what arrives, so the calls run first and their paths and queries are
// compared in one go at the end. Adding, removing or reordering a call here means changing the
// expected list in the same way.
TEST_F(Repository, EachCallSendsItsPathAndQueryAsGiven) {
    // The backend is given the same key text that useBackend passes by default, which the
    // authorization check at the end of the test also expects.
    backend.emplace(demo::Options{"demo-key"});
    backend->start();
    useBackend(backend->baseUrl());

    const QList<Equipment> equipment = await(repository().fetchEquipment());
    EXPECT_GE(equipment.size(), 5);
    EXPECT_EQ(equipment.first(), (Equipment{1, "Dumbbells"}));
    const TemplateAttributes attributes = await(repository().fetchTemplateAttributes());
    EXPECT_GE(attributes.duration.size(), 2);
    // The equipment entries are given as 3 before 1 on purpose: the query must keep the order of
    // the caller, and a sorted container would swap them.
    const Workout generated =
        await(repository().getWorkoutFromAttributes({{"duration", "20"},
                                                     {"area_of_body", "Lower Body"},
                                                     {"modality", "Strength"},
                                                     {"user_id", "u 1"},
                                                     {"available_equipment[3]", "3"},
                                                     {"available_equipment[1]", "1"}}));
    EXPECT_EQ(generated.workoutTemplateBody.workoutDuration, 20);
    EXPECT_EQ(generated.workoutTemplateBody.requiredEquipmentLabels, QStringList{"Dumbbells"});
    // The two arguments go to different places: the template id 307 becomes part of the path,
    // while the user id goes into the query, where its space is sent as %20.
    const Workout fromTemplate = await(repository().getWorkout("u 1", 307));
    EXPECT_EQ(fromTemplate.workoutTemplateBody.workoutName, "two-minute reset");
    const QList<WorkoutTemplate> recommended =
        await(repository().getPregeneratedWorkouts("u 1", QStringLiteral("recommended")));
    EXPECT_EQ(recommended.size(), 3);
    const QList<WorkoutTemplate> all = await(repository().getPregeneratedWorkouts("u 1"));
    // Without "tags" every template comes, the recommended ones among them.
    EXPECT_GT(all.size(), recommended.size());
    const auto bare = std::find_if(all.cbegin(), all.cend(),
                                   [](const WorkoutTemplate &t) { return t.id == 307; });
    // Stops the test when the template is not in the list, because the next check dereferences the
    // iterator.
    ASSERT_NE(bare, all.cend());
    // The template without the optional keys reads with their defaults.
    EXPECT_EQ(*bare, (WorkoutTemplate{.id = 307,
                                      .name = "two-minute reset",
                                      .numExercises = 2,
                                      .modality = "Recovery",
                                      .duration = 2}));

    // The queries are compared in their encoded form: spaces as %20 and the brackets of
    // available_equipment as %5B and %5D. The list path appears twice, and its second query has no
    // "tags" at all, as opposed to an empty one, because that call left the argument out.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"/api/v1/exercises/equipment", ""},
        {"/api/v1/workout_templates/attributes", ""},
        {"/api/v1/workout_templates/generate_workout_from_attributes",
         "duration=20&area_of_body=Lower%20Body&modality=Strength&user_id=u%201"
         "&available_equipment%5B3%5D=3&available_equipment%5B1%5D=1"},
        {"/api/v1/workout_templates/307/generate_workout", "user_id=u%201"},
        {"/api/v1/workout_templates/list", "user_id=u%201&tags=recommended"},
        {"/api/v1/workout_templates/list", "user_id=u%201"},
    };
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto &request : backend->requests()) {
        sent.emplace_back(request.path, request.query);
        EXPECT_EQ(request.header("authorization"), "Apikey demo-key");
    }
    EXPECT_EQ(sent, expected);
}

// Runs five calls against eight answers, forty combinations, so that each call handles the
// envelope in the same way. Only the default text differs from call to call.
TEST_F(Repository, FailuresAreWrappedOnceWithTheCallsText) {
    useBackend(server.baseUrl());
    struct Call {
        const char *path;
        const char *defaultText;
        // The calls return different types, so each lambda awaits its own call and drops the
        // value. That gives them one common signature, and a failure still comes out of the
        // co_await as an exception.
        std::function<QCoro::Task<>(IWorkoutRepository &)> run;
    };
    const Call calls[] = {
        {"/api/v1/exercises/equipment", "Error fetchEquipment",
         [](IWorkoutRepository &r) -> QCoro::Task<> {
             co_await r.fetchEquipment();
         }},
        {"/api/v1/workout_templates/attributes", "Error fetchTemplateAttributes",
         [](IWorkoutRepository &r) -> QCoro::Task<> {
             co_await r.fetchTemplateAttributes();
         }},
        {"/api/v1/workout_templates/generate_workout_from_attributes",
         "Error getWorkoutFromAttributes",
         [](IWorkoutRepository &r) -> QCoro::Task<> {
             // A local of the coroutine lives in its frame, so the query stays valid until the
             // awaited call has finished.
             QueryParameters query;
             query.insert("user_id", "u");
             co_await r.getWorkoutFromAttributes(query);
         }},
        {"/api/v1/workout_templates/7/generate_workout", "Error getWorkout",
         [](IWorkoutRepository &r) -> QCoro::Task<> {
             co_await r.getWorkout("u", 7);
         }},
        {"/api/v1/workout_templates/list", "Error getPregeneratedWorkouts",
         [](IWorkoutRepository &r) -> QCoro::Task<> {
             co_await r.getPregeneratedWorkouts("u");
         }},
    };
    struct Row {
        int status;
        const char *body;
        // Three kinds of check hang on this text: "default" stands for the call's own text, the
        // server's message must match exactly, and other values need only occur somewhere in the
        // message. The status 500 row has a body that claims success, which shows that the HTTP
        // status decides first. In the row expecting "result", the list is the wrong shape for
        // calls that read an object, and its element is unreadable for those that read a list.
        std::string error; // "default": the call's default text
    } rows[] = {
        {200, R"({"success":false})", "default"},
        {200, R"({"success":false,"error_message":null})", "default"},
        {200, R"({"success":false,"error_message":"No workout for these answers"})",
         "No workout for these answers"},
        {200, R"({"result":[]})", "success: missing"},
        {200, R"({"success":"true","result":[]})", "success: expected a boolean, got a text"},
        {200, R"({"success":true,"result":[{"id":"1"}]})", "result"},
        {500, R"({"success":true,"result":[]})", "status 500"},
        {200, R"({"success":tr)", "not valid JSON"},
    };
    for (const Call &call : calls) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(call.path) + " " + row.body);
            // The answer is set anew before each call, since the rows share the call's path and
            // differ only in status and body.
            server.answer(call.path, {row.status, row.body});
            try {
                await(call.run(repository()));
                // Reached only when the call did not throw. It records a failure without ending
                // the test, so the remaining combinations still run.
                ADD_FAILURE() << "no failure";
            } catch (const std::exception &e) {
                EXPECT_TRUE(kinu::testing::isPlainError(e));
                const std::string what = e.what();
                if (row.error == "default") {
                    // Equality, not a search, is what shows that the text was wrapped once: a
                    // second prefix around the default text would fail here.
                    EXPECT_EQ(what, call.defaultText);
                } else if (row.error == "No workout for these answers") {
                    EXPECT_EQ(what, row.error);
                } else {
                    // The rest of the message is left open, and the full text is printed on a
                    // mismatch to show what came instead.
                    EXPECT_NE(what.find(row.error), std::string::npos) << what;
                }
            }
        }
    }
    // A server that is not there fails the call the same way.
    useBackend("http://127.0.0.1:1");
    // Here no HTTP answer exists at all, so there is neither a status nor an envelope to read, and
    // the error has to come from the failed connection.
    EXPECT_THROW(await(repository().fetchEquipment()), std::runtime_error);
}

// Every picture, video and sound address of a fetched workout, and every
// template picture, comes resolved against the backend: a relative one would
// otherwise be looked up among the module's own files.
TEST_F(Repository, MediaAddressesAreResolvedAgainstTheBackendAndOnlyHttpIsKept) {
    useBackend(server.baseUrl());
    const QString base = QString::fromStdString(server.baseUrl());
    struct Case {
        const char *address;
        // An http address stays as it is. A relative one is joined to the base with exactly one
        // slash, whether or not it starts with one. An empty address stays empty instead of
        // turning into the bare base, and the qrc and file schemes come out as empty texts.
        QString resolved;
    } cases[] = {
        {"http://cdn.example/a.jpg", "http://cdn.example/a.jpg"},
        {"/media/workouts/hip_opener.jpg", base + "/media/workouts/hip_opener.jpg"},
        {"media/exercises/squat.mp4", base + "/media/exercises/squat.mp4"},
        {"", ""},
        {"qrc:/assets/logo.png", ""},
        {"file:///etc/passwd", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        // Serializing the address yields a quoted and escaped JSON text, so it can be spliced into
        // the bodies below without adding quotes around it.
        const std::string a = boost::json::serialize(boost::json::value(c.address));
        // The same address goes into four media keys, so a field that the resolving step missed
        // would show up as an unresolved value in the checks below.
        const std::string exercise =
            R"({"reps":0,"rest":0,"sets":1,"duration":30,"is_amrap":false,"is_timed":true,)"
            R"("exercise_id":"5","exercise_type":"timed","exercise_data":{"name":"Squat",)"
            R"("exercise_video_url":)" +
            a + R"(,"exercise_image_url":)" + a + R"(,"exercise_audio_cue_url":)" + a +
            R"(,"exercise_audio_name_url":)" + a + "}}";
        const std::string workout =
            R"({"success":true,"result":{"id":1,"partner_id":2,)"
            R"("created_at":"2026-01-01T00:00:00Z","updated_at":"2026-01-01T00:00:00Z",)"
            R"("workout_template_body":{"workout_name":"w","workout_duration":10,)"
            R"("workout_modality":"Strength","workout_description":"",)"
            R"("workout_area_of_body":"Full Body","workout_blocks":[{"block_name":"Main",)"
            R"("number_of_repetitions":1,"exercises":[)" +
            exercise + "]}]}}}";
        // Both ways of fetching a workout answer with the same body, because each has to resolve
        // the addresses by itself.
        server.answer("/api/v1/workout_templates/7/generate_workout", {200, workout});
        server.answer("/api/v1/workout_templates/generate_workout_from_attributes", {200, workout});
        server.answer("/api/v1/workout_templates/list",
                      {200, R"({"success":true,"result":[{"id":3,"name":"t","num_exercises":1,)"
                            R"("modality":"Strength","duration":15,"link_to_image":)" +
                                a + "}]}"});

        // Both calls are awaited while the braced list is built, before the loop body first runs,
        // and the list keeps the two workouts alive for the whole loop.
        for (const Workout &w :
             {await(repository().getWorkout("u", 7)),
              await(repository().getWorkoutFromAttributes({{"user_id", "u"}}))}) {
            const ExerciseData &data =
                w.workoutTemplateBody.workoutBlocks.at(0).workoutExercises.at(0).exerciseData;
            EXPECT_EQ(data.exerciseVideoUrl, c.resolved);
            EXPECT_EQ(data.exerciseImageUrl, c.resolved);
            EXPECT_EQ(data.exerciseAudioCueUrl, c.resolved);
            EXPECT_EQ(data.exerciseAudioNameUrl, c.resolved);
            // An ordinary text field must come through untouched; only the media fields are
            // resolved.
            EXPECT_EQ(data.name, "Squat");
        }
        // Templates carry their picture in link_to_image and come from another call, so their
        // resolving is checked separately from that of the workouts.
        EXPECT_EQ(await(repository().getPregeneratedWorkouts("u")).at(0).linkToImage, c.resolved);
    }
}

TEST_F(Repository, EveryCallUsesTheKeysOfItsMoment) {
    for (TestServer *s : {&server, &other}) {
        s->answer("/api/v1/exercises/equipment", {200, R"({"success":true,"result":[]})"});
    }
    // The reference is taken before any keys are set and is used across both changes. The calls
    // can reach the right server only if the address and key are looked up per call, not
    // remembered from when the repository was created.
    IWorkoutRepository &kept = repository();
    useBackend(server.baseUrl(), "key-a");
    await(kept.fetchEquipment());
    useBackend(other.baseUrl(), "key-b");
    await(kept.fetchEquipment());
    // One request on each server shows that the first call did not go to the second server or the
    // other way round. These checks end the test on a mismatch, because the lines below index into
    // the recorded requests.
    ASSERT_EQ(server.requests().size(), 1u);
    ASSERT_EQ(other.requests().size(), 1u);
    // Exactly one authorization header must be present, so the new key replaces the old one
    // instead of being sent beside it. It also makes sure that find() below has an entry to
    // dereference.
    ASSERT_EQ(other.requests()[0].headers.count("authorization"), 1u);
    EXPECT_EQ(other.requests()[0].headers.find("authorization")->second, "Apikey key-b");
}

} // namespace

// Prescription records, their operations and the repository, against a
// loopback server and against the demo backend.

#include <demo_backend/demo_backend.h>
#include <kinu_api/api_client_error.h>
#include <kinu_api/resources/prescriptions_resource.h>
#include <prescriptions_repository/prescriptions_repository.h>

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>

#include <gtest/gtest.h>

using namespace kinu;
using kinu::testing::TestServer;
namespace bj = boost::json;

namespace {

// The base record for these tests: read alone, placed inside segments, and copied with one field
// spoilt. It has two null fields and no audio name, to show what the reader fills in.
const char *kExercise = R"({"id":201,"name":"Hip Flexor Stretch","is_bilateral":true,
  "recommended_duration":null,"exercise_video":"v.mp4","exercise_image":null,
  "exercise_cues":[{"id":1,"exercise_id":201,"label":"Kneel"}]})";

TEST(PrescriptionRecords, DefaultsStrictnessAndRoundTrip) {
    const PrescribedExercise e = PrescribedExercise::fromJson(bj::parse(kExercise));
    // A null duration reads as 0. Text reads as empty both when it is null, as the image is, and
    // when its key is absent, as for the audio name.
    EXPECT_EQ(e.recommendedDuration, 0);
    EXPECT_EQ(e.exerciseImage, "");
    EXPECT_EQ(e.exerciseAudioName, "");
    EXPECT_EQ(e.exerciseCues[0].label, "Kneel");
    EXPECT_EQ(PrescribedExercise::fromJson(e.toJson()), e);
    // The list's key has to keep this spelling, because the reader looks for it so. In the server
    // test below, segment B passes the repository's filter only because its exercise is found
    // under this key.
    const BodySegmentExercise s = BodySegmentExercise::fromJson(bj::parse(
        std::string(
            R"({"body_segment_id":11,"status":"red","label":"Hips","prescribed_execises":[)") +
        kExercise + "]}"));
    EXPECT_EQ(BodySegmentExercise::fromJson(s.toJson()), s);

    // Each pair puts a value of the wrong type, given as JSON text, into one field; "\"30\"", for
    // example, is a string where a number belongs. Null is accepted for the duration and the
    // image, but not for the list of cues.
    const std::pair<const char *, const char *> broken[] = {{"name", "1"},
                                                            {"is_bilateral", "\"yes\""},
                                                            {"recommended_duration", "\"30\""},
                                                            {"exercise_cues", "null"},
                                                            {"exercise_video", "3"}};
    for (const auto &[key, value] : broken) {
        // Parsed afresh in each round, so that one field at a time is wrong and the error can come
        // from no other.
        bj::object o = bj::parse(kExercise).as_object();
        o[key] = bj::parse(value);
        EXPECT_THROW(PrescribedExercise::fromJson(o), json::JsonReadError) << key;
    }
}

class PrescriptionsAgainstServer : public ::testing::Test {
protected:
    // Makes a new client and repository at each call. The HTTP client is given a pointer to
    // `manager`, which is a fixture member so that it lasts for the whole test.
    PrescriptionsRepository repository() {
        return PrescriptionsRepository(
            std::make_shared<KinuApi>("k", QString::fromStdString(server.baseUrl()),
                                      std::make_shared<http::HttpClient>(&manager)));
    }
    // Returns the message of the ApiClientError that the call throws, or an empty text if it
    // throws nothing, which then fails the comparison with the expected message. Exceptions of
    // other types pass through.
    std::string errorOf(const std::function<void()> &call) {
        try {
            call();
        } catch (const ApiClientError &e) {
            return e.message().toStdString();
        }
        return "";
    }
    TestServer server;
    QNetworkAccessManager manager;
};

TEST_F(PrescriptionsAgainstServer, LabelsQueryEmptySegmentsAnd404) {
    const std::string list = "/api/v1/body_segments/body_segment_exercises";
    // Segment A has no exercises and B has one, so the repository must return B alone.
    server.answer(
        list,
        {200,
         std::string(
             R"({"result":[{"body_segment_id":1,"status":"s","label":"A","prescribed_execises":[]},
        {"body_segment_id":2,"status":"s","label":"B","prescribed_execises":[)") +
             kExercise + "]}]}"});
    const auto segments = kinu::testing::await(repository().getBodySegmentExercises("u1"));
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(segments[0].label, "B");
    // The caller gives only the user id; the equipment flag is added on the way.
    EXPECT_EQ(server.requests().back().query, "exclude_all_equipment=true&user_id=u1");

    // The next checks call the resource directly, to see the ApiClientError itself before the
    // repository's guard turns it into a failure.
    KinuApi api("k", QString::fromStdString(server.baseUrl()),
                std::make_shared<http::HttpClient>(&manager));
    server.answer(list, {500, "boom"});
    EXPECT_EQ(
        errorOf([&] {
            kinu::testing::await(api.prescriptionsResource().getBodySegmentExercises("u"));
        }),
        R"(GET /body_segments/body_segment_exercises returned status 500 with the following response: "boom")");
    // The status is 200, but an object stands where the list belongs, so the message calls the
    // response invalid and quotes the body.
    server.answer(list, {200, R"({"result":{}})"});
    EXPECT_EQ(
        errorOf([&] {
            kinu::testing::await(api.prescriptionsResource().getBodySegmentExercises("u"));
        }),
        R"(GET /body_segments/body_segment_exercises returned invalid response "{"result":{}}")");
    // The invalid answer is still set, so the same error now arrives through the repository as its
    // failure type.
    EXPECT_THROW(kinu::testing::await(repository().getBodySegmentExercises("u")),
                 GetBodySegmentExercisesFailure);

    server.answer("/api/v1/partner_exercises/7", {503, "x"});
    EXPECT_EQ(
        errorOf(
            [&] { kinu::testing::await(api.prescriptionsResource().getPrescribedExercise(7)); }),
        R"(GET /api/v1/partner_exercises/7 returned status 503 with the following response: "x")");
    // No answer was set for id 8. The resource reports this as an empty optional, not as an error
    // like the 503 above, and the repository turns the empty optional into its failure.
    EXPECT_FALSE(
        kinu::testing::await(api.prescriptionsResource().getPrescribedExercise(8)).has_value());
    EXPECT_THROW(kinu::testing::await(repository().getPrescribedExercise(8)),
                 GetPrescribedExerciseFailure);
}

TEST(PrescriptionsDemo, TheDemoBackendsSegmentsRead) {
    demo::DemoBackend backend(demo::Options{"demo-key"});
    backend.start(0);
    QNetworkAccessManager manager;
    PrescriptionsRepository repository(
        std::make_shared<KinuApi>("demo-key", QString::fromStdString(backend.baseUrl()),
                                  std::make_shared<http::HttpClient>(&manager)));
    const auto segments = kinu::testing::await(repository.getBodySegmentExercises("demo-user"));
    int exercises = 0;
    for (const auto &s : segments) {
        // The repository drops segments without exercises, so none may appear here. The totals
        // below tie the test to the demo data: 3 segments with 8 exercises between them.
        EXPECT_FALSE(s.prescribedExercises.isEmpty()) << s.label.toStdString();
        exercises += static_cast<int>(s.prescribedExercises.size());
    }
    EXPECT_EQ(segments.size(), 3);
    EXPECT_EQ(exercises, 8);
    const PrescribedExercise e = kinu::testing::await(repository.getPrescribedExercise(201));
    EXPECT_EQ(e.id, 201);
    EXPECT_FALSE(e.exerciseAudioName.isEmpty());
    // The demo data has an exercise 201 but no 999, which must fail in the same way as the unknown
    // id on the loopback server.
    EXPECT_THROW(kinu::testing::await(repository.getPrescribedExercise(999)),
                 GetPrescribedExerciseFailure);
    backend.stop();
}

} // namespace

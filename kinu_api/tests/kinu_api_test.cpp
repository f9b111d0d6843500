// KinuApi and its assessment operations against a loopback server: request
// URIs and headers, the response check with its two messages, charsets and
// the limits every request has.

#include "test_server.h"

#include <kinu_api/api_client_error.h>
#include <kinu_api/kinu_api.h>
#include <kinu_api/resources/assessments_resource.h>
#include <kinu_api/resources/prescriptions_resource.h>

#include <await_task.h>

#include <gtest/gtest.h>

using namespace kinu;
using kinu::testing::TestServer;

namespace {

const char *kAssessment = R"({"id":1,"partner_id":2,"label":"Squat","assessment_type":"Drop-down",
    "cues":["Stand tall"],"description":"How deep","available_assessment_values":[
    {"id":10,"description":"Deep","assessment_id":1,"value":"3"}],"is_bilateral":false})";

class KinuApiTest : public ::testing::Test {
protected:
    std::shared_ptr<KinuApi> api(const std::string &base, const QString &key = "key-1",
                                 http::HttpLimits limits = {}) {
        return std::make_shared<KinuApi>(
            key, QString::fromStdString(base),
            std::make_shared<http::HttpClient>(&manager, limits));
    }

    // The manager goes first, closing its kept-alive connections before the server stops.
    TestServer server;
    QNetworkAccessManager manager;
};

// The message of the ApiClientError that `call` raises, or "" when it raises none.
std::string errorOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const ApiClientError &e) {
        return e.message().toStdString();
    }
    return "";
}

TEST_F(KinuApiTest, ResponseCheckTable) {
    const std::string list = "/api/v1/assessments";
    struct Row {
        TestServer::Answer answer;
        std::string expected; // "" for success
    } rows[] = {
        {{200, std::string(R"({"result":[)") + kAssessment + "]}"}, ""},
        {{404, "not here"}, R"(GET /assessments returned status 404 with the following response: "not here")"},
        {{500, "boom"}, R"(GET /assessments returned status 500 with the following response: "boom")"},
        {{201, "{}"}, R"(GET /assessments returned status 201 with the following response: "{}")"},
        {{200, R"({"items":[]})"}, R"(GET /assessments returned invalid response "{"items":[]}")"},
        {{200, R"({"result":{}})"}, R"(GET /assessments returned invalid response "{"result":{}}")"},
        {{200, R"({"result":[{"id":"1"}]})"}, R"(GET /assessments returned invalid response "{"result":[{"id":"1"}]}")"},
        {{200, "<html>"}, R"(GET /assessments returned invalid response "<html>")"},
    };
    auto client = api(server.baseUrl());
    for (const Row &row : rows) {
        server.answer(list, row.answer);
        QList<Assessment> result;
        const std::string error = errorOf(
            [&] { result = kinu::testing::await(client->assessmentsResource().getAssessments()); });
        EXPECT_EQ(error, row.expected) << row.answer.body;
        if (row.expected.empty()) {
            ASSERT_EQ(result.size(), 1);
            EXPECT_EQ(result[0].label, "Squat");
            EXPECT_EQ(result[0].availableAssessmentValues[0].value, "3");
        }
    }
}

TEST_F(KinuApiTest, FetchByIdTurns404IntoNoneAndPostNeeds200) {
    auto client = api(server.baseUrl());
    server.answer("/api/v1/assessments/999", {404, "{}"});
    EXPECT_FALSE(kinu::testing::await(client->assessmentsResource().getAssessment(999)).has_value());
    server.answer("/api/v1/assessments/1", {200, std::string(R"({"result":)") + kAssessment + "}"});
    EXPECT_EQ(kinu::testing::await(client->assessmentsResource().getAssessment(1))->id, 1);
    server.answer("/api/v1/assessments/2", {500, "x"});
    EXPECT_EQ(errorOf([&] { kinu::testing::await(client->assessmentsResource().getAssessment(2)); }),
              R"(GET /assessments/2 returned status 500 with the following response: "x")");

    server.answer("/api/v1/assessment_values", {201, "created"});
    EXPECT_EQ(errorOf([&] {
                  kinu::testing::await(client->assessmentsResource().submitAssessmentValue(
                      boost::json::object{{"1", "3"}}, "u1"));
              }),
              R"(POST /api/v1/assessment_values returned status 201 with the following response: "created")");
    server.answer("/api/v1/assessment_values", {200, "not even json"});
    kinu::testing::await(client->assessmentsResource().submitAssessmentValue(
        boost::json::object{{"1", "3"}, {"2", {{"left_value", "1"}, {"right_value", "2"}}}}, "u1"));
    const auto post = server.requests().back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body,
              R"([{"user_id":"u1","assessment_values":{"1":"3","2":{"left_value":"1","right_value":"2"}}}])");
    EXPECT_EQ(post.headers.find("content-type")->second, "application/json");
    EXPECT_EQ(post.headers.find("Authorization")->second, "Apikey key-1");
}

TEST_F(KinuApiTest, RequestUrisDropTheBasePathAndKeepOrReplaceItsQuery) {
    KinuApi client("k", "http://example.test:8080/base/path?tenant=7", nullptr);
    EXPECT_EQ(client.requestUri("/api/v1/assessments").toString(),
              "http://example.test:8080/api/v1/assessments?tenant=7");
    EXPECT_EQ(client.requestUri("/api/v1/assessment_values", QMap<QString, QString>{{"user_id", "a b&c=d"}})
                  .toString(QUrl::FullyEncoded),
              "http://example.test:8080/api/v1/assessment_values?user_id=a%20b%26c%3Dd");
    EXPECT_THROW(KinuApi("k", "http://[broken", nullptr), InvalidBaseUrl);
    EXPECT_NO_THROW(KinuApi("k", "", nullptr));
}

TEST_F(KinuApiTest, HeadersCarryTheKeyEvenWhenEmpty) {
    EXPECT_EQ(KinuApi("", "", nullptr)._headers(),
              (http::Headers{{"Authorization", "Apikey "}}));
    auto client = api(server.baseUrl() + "/prefix", "");
    server.answer("/api/v1/assessments", {200, R"({"result":[]})"});
    kinu::testing::await(client->assessmentsResource().getAssessments());
    const auto request = server.requests().back();
    EXPECT_EQ(request.path, "/api/v1/assessments");
    ASSERT_NE(request.headers.find("Authorization"), request.headers.end());
    EXPECT_EQ(request.headers.find("Authorization")->second.rfind("Apikey", 0), 0u);
}

TEST_F(KinuApiTest, BodyTextFollowsTheCharset) {
    auto client = api(server.baseUrl());
    const std::string utf8Body = "caf\xc3\xa9";
    struct Row {
        std::string contentType;
        QString decoded;
    } rows[] = {
        {"text/plain; charset=utf-8", QString::fromUtf8("caf\xc3\xa9")},
        {"text/plain; charset=\"UTF-8\"", QString::fromUtf8("caf\xc3\xa9")},
        {"text/plain", QString::fromLatin1("caf\xc3\xa9")},
        {"text/plain; charset=no-such-charset", QString::fromLatin1("caf\xc3\xa9")},
        // JSON is UTF-8 unless it says otherwise.
        {"application/json", QString::fromUtf8("caf\xc3\xa9")},
        {"Application/JSON ; foo=bar", QString::fromUtf8("caf\xc3\xa9")},
        {"application/json; charset=iso-8859-1", QString::fromLatin1("caf\xc3\xa9")},
    };
    for (const Row &row : rows) {
        server.answer("/api/v1/assessments", {500, utf8Body, row.contentType});
        const std::string error =
            errorOf([&] { kinu::testing::await(client->assessmentsResource().getAssessments()); });
        EXPECT_EQ(QString::fromStdString(error),
                  "GET /assessments returned status 500 with the following response: \"" +
                      row.decoded + "\"")
            << row.contentType;
    }
}

TEST_F(KinuApiTest, TransportFailuresComeAsTheyAreAndNeverCarryTheKey) {
    http::HttpLimits limits;
    limits.transferTimeout = std::chrono::milliseconds(300);
    limits.maxResponseBytes = 1024;
    auto client = api(server.baseUrl(), "very-secret-key", limits);
    server.answer("/api/v1/assessments", {200, std::string(4096, 'x')});
    server.answer("/api/v1/assessments_dimensions", {200, "{}", "application/json", 2000});
    auto refused = api("http://127.0.0.1:1", "very-secret-key");
    const std::function<void()> calls[] = {
        [&] { kinu::testing::await(client->assessmentsResource().getAssessments()); },
        [&] { kinu::testing::await(client->assessmentsResource().getAssessmenstDimensions()); },
        [&] { kinu::testing::await(refused->assessmentsResource().getAssessments()); },
        [&] { kinu::testing::await(api("", "very-secret-key")->assessmentsResource().getAssessments()); },
    };
    for (const auto &call : calls) {
        try {
            call();
            ADD_FAILURE() << "expected a transport failure";
        } catch (const http::TransportError &e) {
            EXPECT_EQ(std::string(e.what()).find("very-secret-key"), std::string::npos) << e.what();
        }
    }
}

// Picture, video and sound addresses from the backend: a relative one is
// resolved against the base URL (never against the module's own files), and
// one that would reach the module's resources or a local file is dropped.
TEST_F(KinuApiTest, MediaAddressesResolveAgainstTheBaseUrlAndNeverReachTheModuleFiles) {
    const std::string base = server.baseUrl() + "/tenant/";
    auto client = api(base);
    const QString root = QString::fromStdString(server.baseUrl());
    const std::pair<const char *, QString> rows[] = {
        {"https://cdn.test/a.mp4", "https://cdn.test/a.mp4"},
        {"media/a.mp4", root + "/tenant/media/a.mp4"},
        {"/media/a.mp4", root + "/media/a.mp4"},
        {"//cdn.test/a.mp4", "http://cdn.test/a.mp4"},
        {"qrc:/assets/audio/audio-countdown.mp3", ""},
        {"file:///etc/passwd", ""},
        {"data:text/plain,x", ""},
        {"ftp://cdn.test/a.mp4", ""},
        {"http://[broken", ""},
        {"", ""},
    };
    for (const auto &[address, expected] : rows) {
        SCOPED_TRACE(address);
        const std::string a = boost::json::serialize(boost::json::value(address));
        server.answer(
            "/api/v1/assessments/1",
            {200,
             R"({"result":{"id":1,"partner_id":2,"label":"Squat","assessment_type":"Drop-down",
                          "cues":[],"description":"","is_bilateral":false,"assessment_thumbnail":)" +
                 a + R"(,"assessment_video":)" + a +
                 R"(,"available_assessment_values":[{"id":10,"description":"Deep","assessment_id":1,
                          "value":"3","assessment_value_image":)" +
                 a + "}]}}"});
        const std::optional<Assessment> assessment =
            kinu::testing::await(client->assessmentsResource().getAssessment(1));
        ASSERT_TRUE(assessment.has_value());
        EXPECT_EQ(assessment->assessmentThumbnail, expected);
        EXPECT_EQ(assessment->assessmentVideo, expected);
        EXPECT_EQ(assessment->availableAssessmentValues.at(0).assessmentValueImage, expected);

        server.answer(
            "/api/v1/partner_exercises/7",
            {200, R"({"result":{"id":7,"name":"Bridge","is_bilateral":false,"exercise_cues":[],
                          "exercise_video":)" +
                      a + R"(,"exercise_image":)" + a + R"(,"exercise_audio_cue":)" + a +
                      R"(,"exercise_audio_name":)" + a + "}}"});
        const std::optional<PrescribedExercise> exercise =
            kinu::testing::await(client->prescriptionsResource().getPrescribedExercise(7));
        ASSERT_TRUE(exercise.has_value());
        EXPECT_EQ(exercise->exerciseVideo, expected);
        EXPECT_EQ(exercise->exerciseImage, expected);
        EXPECT_EQ(exercise->exerciseAudioCue, expected);
        EXPECT_EQ(exercise->exerciseAudioName, expected);
    }
}

} // namespace

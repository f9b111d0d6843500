// KinuApi and its assessment operations against a loopback server: request
// URIs and headers, the response check with its two messages, charsets, the
// limits every request has, where the key may go, and the log of failures.

#include "kinu_api/tests/test_server.h"

#include <kinu_api/api_client_error.h>
#include <kinu_api/kinu_api.h>
#include <kinu_api/resources/assessments_resource.h>
#include <kinu_api/resources/prescriptions_resource.h>
#include <kinu_api/rest/rest_client.h>

#include <await_task.h>
#include <event_loop.h>
#include <message_log.h>

#include <gtest/gtest.h>

#include <QtCore/QUuid>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <chrono>

using namespace kinu;
using kinu::testing::TestServer;

namespace {

// A record with the optional texts left out, spliced by the tests into a `result` list or a single
// `result`.
const char *kAssessment = R"({"id":1,"partner_id":2,"label":"Squat","assessment_type":"Drop-down",
    "cues":["Stand tall"],"description":"How deep","available_assessment_values":[
    {"id":10,"description":"Deep","assessment_id":1,"value":"3"}],"is_bilateral":false})";

// GoogleTest builds a new fixture for each test, so answers set on the server and the requests it
// recorded don't carry over from one test to another.
class KinuApiTest : public ::testing::Test {
protected:
    // The client sends through the fixture's manager, so it has to be finished with before the
    // fixture goes. Tests pass their own key to search for it later, and tighter limits to reach
    // them quickly.
    std::shared_ptr<KinuApi> api(const std::string &base, const QString &key = "key-1",
                                 http::HttpLimits limits = {}) {
        return std::make_shared<KinuApi>(key, QString::fromStdString(base),
                                         std::make_shared<http::HttpClient>(&manager, limits));
    }

    // The manager goes first, closing its kept-alive connections before the server stops.
    TestServer server;
    // Declared after the server because members are destroyed in reverse order; swapping the two
    // would stop the server first.
    QNetworkAccessManager manager;
};

// The message of the ApiClientError that `call` raises, or "" when it raises none.
std::string errorOf(const std::function<void()> &call) {
    // Only `ApiClientError` becomes text. A transport error, or any other exception, passes
    // through and fails the test that didn't expect it.
    try {
        call();
    } catch (const ApiClientError &e) {
        return e.message().toStdString();
    }
    return "";
}

TEST_F(KinuApiTest, ResponseCheckTable) {
    const std::string list = "/api/v1/assessments";
    // Only 200 counts as success: 201 fails even with a well-formed body. With 200 the body must
    // be JSON, hold `result`, have a list there, and have readable records in it; each of these
    // broken in turn gives the "invalid response" message, which quotes the body unescaped.
    struct Row {
        TestServer::Answer answer;
        std::string expected; // "" for success
    } rows[] = {
        {{200, std::string(R"({"result":[)") + kAssessment + "]}"}, ""},
        {{404, "not here"},
         R"(GET /assessments returned status 404 with the following response: "not here")"},
        {{500, "boom"},
         R"(GET /assessments returned status 500 with the following response: "boom")"},
        {{201, "{}"}, R"(GET /assessments returned status 201 with the following response: "{}")"},
        {{200, R"({"items":[]})"}, R"(GET /assessments returned invalid response "{"items":[]}")"},
        {{200, R"({"result":{}})"},
         R"(GET /assessments returned invalid response "{"result":{}}")"},
        {{200, R"({"result":[{"id":"1"}]})"},
         R"(GET /assessments returned invalid response "{"result":[{"id":"1"}]}")"},
        {{200, "<html>"}, R"(GET /assessments returned invalid response "<html>")"},
    };
    auto client = api(server.baseUrl());
    for (const Row &row : rows) {
        // Replaces the answer for the same path, so one client meets the rows one after the other.
        server.answer(list, row.answer);
        QList<Assessment> result;
        const std::string error = errorOf(
            [&] { result = kinu::testing::await(client->assessmentsResource().getAssessments()); });
        EXPECT_EQ(error, row.expected) << row.answer.body;
        // The error rows are settled by the message. For a success the empty text alone would not
        // show that the list was read, so its content is checked as well.
        if (row.expected.empty()) {
            ASSERT_EQ(result.size(), 1);
            EXPECT_EQ(result[0].label, "Squat");
            EXPECT_EQ(result[0].availableAssessmentValues[0].value, "3");
        }
    }
}

TEST_F(KinuApiTest, FetchByIdTurns404IntoNoneAndPostNeeds200) {
    auto client = api(server.baseUrl());
    // A 404 for a single record means there is none and gives an empty optional. The 500 further
    // down shows that other bad statuses still throw.
    server.answer("/api/v1/assessments/999", {404, "{}"});
    EXPECT_FALSE(
        kinu::testing::await(client->assessmentsResource().getAssessment(999)).has_value());
    server.answer("/api/v1/assessments/1", {200, std::string(R"({"result":)") + kAssessment + "}"});
    EXPECT_EQ(kinu::testing::await(client->assessmentsResource().getAssessment(1))->id, 1);
    server.answer("/api/v1/assessments/2", {500, "x"});
    EXPECT_EQ(
        errorOf([&] { kinu::testing::await(client->assessmentsResource().getAssessment(2)); }),
        R"(GET /assessments/2 returned status 500 with the following response: "x")");

    // Posting is as strict about the status as reading, so even 201 is an error. Its message gives
    // the whole path, whereas the GET messages start after "/api/v1".
    server.answer("/api/v1/assessment_values", {201, "created"});
    EXPECT_EQ(
        errorOf([&] {
            kinu::testing::await(client->assessmentsResource().submitAssessmentValue(
                boost::json::object{{"1", "3"}}, "u1", http::IdempotencyKey::create()));
        }),
        R"(POST /api/v1/assessment_values returned status 201 with the following response: "created")");
    // The body of a successful submission is not read as JSON: this text must not raise an error.
    server.answer("/api/v1/assessment_values", {200, "not even json"});
    // Kept in a variable so that the header the server received can be compared with it.
    const http::IdempotencyKey key = http::IdempotencyKey::create();
    kinu::testing::await(client->assessmentsResource().submitAssessmentValue(
        boost::json::object{{"1", "3"}, {"2", {{"left_value", "1"}, {"right_value", "2"}}}}, "u1",
        key));
    const auto post = server.requests().back();
    EXPECT_EQ(post.method, "POST");
    // The values are wrapped in a list holding one object with the user id. A two-sided answer is
    // an object with a left and a right value, next to the plain text of a one-sided one.
    EXPECT_EQ(
        post.body,
        R"([{"user_id":"u1","assessment_values":{"1":"3","2":{"left_value":"1","right_value":"2"}}}])");
    EXPECT_EQ(post.headers.find("content-type")->second, "application/json");
    EXPECT_EQ(post.headers.find("Authorization")->second, "Apikey key-1");
    // The submission's key as a quoted string: a UUID.
    EXPECT_EQ(post.headers.find("Idempotency-Key")->second, "\"" + key.text().toStdString() + "\"");
    // `QUuid::fromString` gives a null UUID for text it can't read, so this checks the form of the
    // key.
    EXPECT_FALSE(QUuid::fromString(key.text()).isNull()) << key.text().toStdString();
}

TEST_F(KinuApiTest, RequestUrisDropTheBasePathAndKeepOrReplaceItsQuery) {
    // No request is sent in this test, so the client can do without an `HttpClient`. The path
    // "/base/path" disappears, and "tenant=7" stays because the call gives no query of its own.
    KinuApi client("k", "https://example.test:8080/base/path?tenant=7", nullptr);
    EXPECT_EQ(client.requestUri("/api/v1/assessments").toString(),
              "https://example.test:8080/api/v1/assessments?tenant=7");
    // A query given by the call replaces "tenant=7" instead of joining it. `FullyEncoded` matters
    // here: the default form of `toString` would show %20 as a space and hide how the value was
    // encoded.
    EXPECT_EQ(
        client
            .requestUri("/api/v1/assessment_values", QMap<QString, QString>{{"user_id", "a b&c=d"}})
            .toString(QUrl::FullyEncoded),
        "https://example.test:8080/api/v1/assessment_values?user_id=a%20b%26c%3Dd");
    EXPECT_THROW(KinuApi("k", "http://[broken", nullptr), InvalidBaseUrl);
    // An empty base URL is accepted when the client is built; the failure comes with the first
    // request, as a transport error.
    EXPECT_NO_THROW(KinuApi("k", "", nullptr));
}

TEST_F(KinuApiTest, HeadersCarryTheKeyEvenWhenEmpty) {
    // With no key the header is still there, made of the scheme word and a space.
    EXPECT_EQ(KinuApi("", "", nullptr)._headers(), (http::Headers{{"Authorization", "Apikey "}}));
    auto client = api(server.baseUrl() + "/prefix", "");
    server.answer("/api/v1/assessments", {200, R"({"result":[]})"});
    kinu::testing::await(client->assessmentsResource().getAssessments());
    const auto request = server.requests().back();
    EXPECT_EQ(request.path, "/api/v1/assessments");
    ASSERT_NE(request.headers.find("Authorization"), request.headers.end());
    // `rfind` with position 0 tests for a prefix. The trailing space is not compared, since
    // whitespace at the end of a header value doesn't count in HTTP.
    EXPECT_EQ(request.headers.find("Authorization")->second.rfind("Apikey", 0), 0u);
}

TEST_F(KinuApiTest, BodyTextFollowsTheCharset) {
    auto client = api(server.baseUrl());
    // The last two bytes are one letter (é) in UTF-8 but two characters in Latin-1, so decoding
    // with the wrong charset changes the text. The rows expect Latin-1 when plain text names no
    // charset or an unknown one.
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
        // Status 500 is what brings the decoded body into view, since the error message quotes it.
        server.answer("/api/v1/assessments", {500, utf8Body, row.contentType});
        const std::string error =
            errorOf([&] { kinu::testing::await(client->assessmentsResource().getAssessments()); });
        EXPECT_EQ(QString::fromStdString(error),
                  "GET /assessments returned status 500 with the following response: \"" +
                      row.decoded + "\"")
            << row.contentType;
    }
}

// The charset parameter as the content type writes it: any case of its name and of UTF-8,
// spaces around parts and values, quotes, several parameters, and the forms that name none.
TEST(HttpResponse, UnicodeBodiesAreKnownByTheirContentType) {
    // The same bytes as above, which differ between UTF-8 and Latin-1, so that `text()` shows
    // which decoding was taken.
    const QByteArray body = "caf\xc3\xa9";
    // An empty `charset=` counts as none, so JSON falls back to UTF-8. A space before the equals
    // sign, a lone quote, or a longer name such as `xcharset` doesn't name UTF-8 either, and plain
    // text then stays Latin-1. "application/json-seq" only begins like JSON and doesn't get its
    // default.
    const std::pair<const char *, bool> rows[] = {
        {"application/json", true},
        {"Application/JSON ;", true},
        {"application/json; charset=", true},
        {"application/json;charset=\"UTF-8\"", true},
        {"text/plain; format=flowed; Charset= utf8 ", true},
        {"text/plain;charset=UTF-8;format=flowed", true},
        {"", false},
        {"text/plain", false},
        {"application/json-seq", false},
        {"application/json; charset=iso-8859-1", false},
        {"text/plain; charset = utf-8", false},
        {"text/plain; charset=\"", false},
        {"text/plain; xcharset=utf-8", false},
    };
    // Both views of the response are checked against each other: where `isUtf8` says no, these
    // rows expect the text as Latin-1.
    for (const auto &[contentType, utf8] : rows) {
        const http::HttpResponse response{
            .statusCode = 200, .body = body, .contentType = contentType};
        EXPECT_EQ(response.isUtf8(), utf8) << contentType;
        EXPECT_EQ(response.text(), utf8 ? QString::fromUtf8(body) : QString::fromLatin1(body))
            << contentType;
    }
}

TEST_F(KinuApiTest, TransportFailuresComeAsTheyAreAndNeverCarryTheKey) {
    // Four ways to get no usable answer: 4096 bytes against a limit of 1024, an answer held back
    // beyond the 300 ms transfer time-out, a port where no server is expected, and an empty base
    // URL that names no host.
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
        [&] {
            // The temporary client lives until the end of the full expression, which includes the
            // wait, so it outlasts its request.
            kinu::testing::await(
                api("", "very-secret-key")->assessmentsResource().getAssessments());
        },
    };
    for (const auto &call : calls) {
        // A call that returns normally is reported by `ADD_FAILURE`. An exception of another type
        // isn't caught here and fails the test, which is how the table checks that these failures
        // aren't turned into an `ApiClientError`.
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
    // The trailing slash matters when resolving: "media/a.mp4" lands under "/tenant/", while
    // "/media/a.mp4" replaces the whole path and "//cdn.test/a.mp4" takes only the scheme from the
    // base. Request URIs, by contrast, drop the base path.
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
        // Serializing gives the address with its quotes and escapes, ready to be spliced into the
        // JSON below without more quoting.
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
        // A dropped address leaves an empty text in its field; the record itself must still
        // arrive.
        ASSERT_TRUE(assessment.has_value());
        EXPECT_EQ(assessment->assessmentThumbnail, expected);
        EXPECT_EQ(assessment->assessmentVideo, expected);
        EXPECT_EQ(assessment->availableAssessmentValues.at(0).assessmentValueImage, expected);

        // The same addresses through the other resource, whose four media fields must follow the
        // same rule, the audio name included.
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

TEST_F(KinuApiTest, TheKeyGoesOnlyToHttpsOrToThisDevice) {
    const struct {
        const char *baseUrl;
        bool accepted;
    } rows[] = {
        {"", true},
        {"https://backend.example", true},
        {"HTTPS://backend.example:8443/base", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.200.3.4", true},
        {"http://[::1]:9000", true},
        {"http://localhost:1", true},
        {"http://LocalHost", true},
        {"http://backend.example", false},
        {"http://10.0.0.1:8080", false},
        {"http://[::2]", false},
        {"http://127.0.0.1.backend.example", false},
        {"http://localhost.backend.example", false},
        {"ftp://127.0.0.1", false},
        {"file:///tmp/backend", false},
        {"ws://localhost", false},
        {"backend.example", false},
        {"http://[broken", false},
    };
    for (const auto &row : rows) {
        // Made anew for each row, so the lines counted below belong to this base URL.
        kinu::testing::MessageLog log;
        bool kinuApiBuilt = true;
        bool restClientBuilt = true;
        try {
            KinuApi("very-secret-key", row.baseUrl, nullptr);
        } catch (const InvalidBaseUrl &) {
            kinuApiBuilt = false;
        }
        // Both clients must decide alike, because each would send the authorization header to
        // whatever host it was given.
        try {
            RestClient(row.baseUrl, {{"authorization", "Apikey very-secret-key"}}, nullptr);
        } catch (const InvalidBaseUrl &) {
            restClientBuilt = false;
        }
        EXPECT_EQ(kinuApiBuilt, row.accepted) << row.baseUrl;
        EXPECT_EQ(restClientBuilt, row.accepted) << row.baseUrl;
        const QStringList lines = log.ofCategory("kinu.http");
        // A refusal is logged once by each constructor, which makes two lines; an accepted URL
        // logs nothing.
        ASSERT_EQ(lines.size(), row.accepted ? 0 : 2) << row.baseUrl;
        for (const QString &line : lines) {
            EXPECT_TRUE(line.startsWith("refused the backend base URL: ")) << line.toStdString();
            EXPECT_FALSE(line.contains("very-secret-key"));
        }
    }
}

TEST_F(KinuApiTest, ARedirectToAnotherOriginNeverCarriesTheKey) {
    TestServer other;
    // The address of the first redirect has the same scheme, host and port as the request, which
    // makes it the same origin.
    server.answer(
        "/api/v1/assessments",
        {302, "", "text/plain", 0, {{"Location", server.baseUrl() + "/api/v1/assessments/moved"}}});
    server.answer("/api/v1/assessments/moved", {200, R"({"result":[]})"});
    auto client = api(server.baseUrl(), "very-secret-key");
    // Within the origin a redirect is followed.
    EXPECT_TRUE(kinu::testing::await(client->assessmentsResource().getAssessments()).isEmpty());
    EXPECT_EQ(server.requests().back().path, "/api/v1/assessments/moved");

    // The other server has a valid answer ready, so a redirect that was followed would succeed and
    // be noticed by the missing exception.
    other.answer("/api/v1/assessments", {200, R"({"result":[]})"});
    const std::string elsewhere[] = {
        other.baseUrl() + "/api/v1/assessments",                                  // another port
        "http://localhost:" + other.baseUrl().substr(17) + "/api/v1/assessments", // another host
    };
    for (const std::string &target : elsewhere) {
        server.answer("/api/v1/assessments", {307, "", "text/plain", 0, {{"Location", target}}});
        EXPECT_THROW(kinu::testing::await(client->assessmentsResource().getAssessments()),
                     http::TransportError)
            << target;
    }
    // The exceptions alone would not show that nothing was sent; an empty request list does, and
    // with it that no header left for the other origin.
    EXPECT_TRUE(other.requests().empty());
}

// A 307 or 308 would have the POST sent a second time, to another address:
// it is the answer instead, and the POST arrives once.
TEST_F(KinuApiTest, APostIsNotSentAgainToWhereARedirectPoints) {
    // Answers 200, so a POST that did follow the redirect would succeed and give an empty error
    // text instead of the expected message.
    server.answer("/moved", {200, "{}"});
    auto client = api(server.baseUrl());
    for (int status : {307, 308}) {
        server.answer("/api/v1/assessment_values",
                      {status, "", "text/plain", 0, {{"Location", server.baseUrl() + "/moved"}}});
        EXPECT_EQ(errorOf([&] {
                      kinu::testing::await(client->assessmentsResource().submitAssessmentValue(
                          boost::json::object{{"1", "3"}}, "u1", http::IdempotencyKey::create()));
                  }),
                  "POST /api/v1/assessment_values returned status " + std::to_string(status) +
                      R"( with the following response: "")");
    }
    // One request for each of the two statuses; a third would be a repeated POST.
    ASSERT_EQ(server.requests().size(), 2u);
    for (const auto &request : server.requests()) {
        EXPECT_EQ(request.path, "/api/v1/assessment_values");
    }
}

TEST_F(KinuApiTest, AnAnswerThatTricklesInMeetsTheOverallDeadline) {
    // The transfer time-out keeps its default, so the overall deadline is the limit under test.
    http::HttpLimits limits;
    limits.overallDeadline = std::chrono::milliseconds(400);
    auto client = api(server.baseUrl(), "k", limits);
    // One byte every 100 ms: never silent for the transfer time-out, but the
    // whole answer would take seconds.
    TestServer::Answer trickle{200, R"({"result":[]})" + std::string(40, ' ')};
    // The body is 13 bytes of JSON and 40 spaces, so at 100 ms a byte it needs about 5.3 s against
    // a deadline of 0.4 s. The spaces are legal after a JSON value, which means the answer would
    // be accepted if it were allowed to finish.
    trickle.trickleMs = 100;
    server.answer("/api/v1/assessments", trickle);
    try {
        kinu::testing::await(client->assessmentsResource().getAssessments());
        ADD_FAILURE() << "expected the deadline to end the request";
    } catch (const http::TransportError &e) {
        // The text tells the deadline apart from other transport errors, which have the same type.
        EXPECT_NE(std::string(e.what()).find("within 0.4 s"), std::string::npos) << e.what();
    }
}

// A server that takes each connection and resets it at once.
class ResettingServer : public QTcpServer {
public:
    ResettingServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                // `abort` closes at once without sending anything, so the client sees its
                // connection end before any answer.
                socket->abort();
                socket->deleteLater();
            }
        });
        // With no port given the system picks a free one, which `baseUrl` then reads back.
        listen(QHostAddress::LocalHost);
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(serverPort()); }
};

// A server that answers the first request of each connection and keeps the
// connection, then closes it as the next request comes on it: a backend that
// closes an idle connection just as the client sends on it again.
class ClosingKeptConnections : public QTcpServer {
public:
    ClosingKeptConnections() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                ++open;
                // Belongs to one connection. It is shared because the handler below holds a copy
                // that has to outlive this loop and keep its value between signals.
                auto served = std::make_shared<bool>(false);
                // Runs for either side's close, `abort` below included, so `open` follows the real
                // number of connections.
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    --open;
                    socket->deleteLater();
                });
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, served] {
                    // A request can arrive in pieces, each with its own signal. Nothing is taken
                    // from the socket until the request is complete, so the next signal sees it
                    // from its beginning again.
                    if (!wholeRequest(socket)) {
                        return;
                    }
                    // A second request on the same connection gets no answer and isn't recorded,
                    // so a client that reused the connection for a POST would fail.
                    if (*served) {
                        socket->abort();
                        return;
                    }
                    *served = true;
                    // Empties the buffer, so that what arrives next is measured as a new request.
                    const QByteArray request = socket->readAll();
                    answered.push_back(request.left(request.indexOf(' ')).toStdString());
                    // Names the exact length of the body, 13 bytes, so the client knows where the
                    // answer ends without the connection closing. HTTP/1.1 keeps a connection open
                    // unless told otherwise.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                  "Content-Length: 13\r\n\r\n{\"result\":[]}");
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(serverPort()); }

    std::vector<std::string> answered; // the methods of the requests answered
    int open = 0;                      // connections open

private:
    static bool wholeRequest(QTcpSocket *socket) {
        // `peek` leaves the bytes in the socket for the later `readAll`.
        const QByteArray data = socket->peek(socket->bytesAvailable());
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return false;
        }
        // The header name is looked up in a lower-case copy, whose positions match those in the
        // data. A hit beyond the end of the headers lies in the body and counts as no length at
        // all.
        const qsizetype length = data.toLower().indexOf("content-length:");
        const qsizetype bodySize =
            length < 0 || length > headEnd
                ? 0
                : data.mid(length + 15, data.indexOf('\r', length) - length - 15).trimmed().toInt();
        // The 4 is the blank line that ends the headers: headers of 100 bytes with a 20-byte body
        // are complete at 124 bytes.
        return data.size() >= headEnd + 4 + bodySize;
    }
};

// A POST is not sent again, so it never goes out on a connection kept from an
// earlier request, which the backend may be closing just then; nor is its own
// connection kept for the next one.
TEST_F(KinuApiTest, APostGoesOutOnAConnectionOfItsOwn) {
    ClosingKeptConnections backend;
    auto client = api(backend.baseUrl());
    const auto submit = [&] {
        kinu::testing::await(client->assessmentsResource().submitAssessmentValue(
            boost::json::object{{"1", "3"}}, "u1", http::IdempotencyKey::create()));
    };
    // Leaves one answered connection behind for reuse. Had the POST gone out on it, the server
    // would have aborted it and `submit` would throw.
    kinu::testing::await(client->assessmentsResource().getAssessments());
    EXPECT_NO_THROW(submit());
    // The POST's connection is let go at once; the GET's is kept.
    ASSERT_TRUE(
        kinu::testing::waitUntil([&] { return backend.open == 1; }, std::chrono::seconds(5)));
    // The second POST shows that neither the GET's connection nor the first POST's is taken up
    // again.
    EXPECT_NO_THROW(submit());
    // Aborted requests aren't recorded, so this list also confirms that each of the three was
    // answered on the first request of a connection.
    EXPECT_EQ(backend.answered, (std::vector<std::string>{"GET", "POST", "POST"}));
}

TEST_F(KinuApiTest, EachFailedRequestIsLoggedOnceWithoutTheKeyOrTheQuery) {
    ResettingServer resetting;
    // The key is repeated in the body on purpose: the log may give the status but must not quote
    // what the server said.
    server.answer("/api/v1/assessment_values", {401, "wrong key very-secret-key"});
    auto client = api(server.baseUrl(), "very-secret-key");
    auto reset = api(resetting.baseUrl(), "very-secret-key");
    // The user id travels as part of the request, and the first line must end up with the path
    // alone. The reset row compares only the beginning, since the rest is the network error's own
    // wording. An empty `line` means that nothing may be logged.
    const struct {
        const char *name;
        std::function<void()> call;
        QString line;
    } rows[] = {
        {"401",
         [&] {
             kinu::testing::await(
                 client->assessmentsResource().getUserAssessmentsValues("secret-user"));
         },
         "request failed: GET /api/v1/assessment_values: status 401"},
        {"reset", [&] { kinu::testing::await(reset->assessmentsResource().getAssessments()); },
         "request failed: GET /api/v1/assessments: "},
        {"404 of a fetch by id is an answer, not a failure",
         [&] { kinu::testing::await(client->assessmentsResource().getAssessment(5)); }, QString()},
    };
    for (const auto &row : rows) {
        kinu::testing::MessageLog log;
        // How a call ends is covered by other tests; here the exception is dropped and only the
        // log counts.
        try {
            row.call();
        } catch (const std::exception &) {
        }
        const QStringList lines = log.ofCategory("kinu.http");
        ASSERT_EQ(lines.size(), row.line.isEmpty() ? 0 : 1)
            << row.name << lines.join('\n').toStdString();
        if (!row.line.isEmpty()) {
            EXPECT_TRUE(lines[0].startsWith(row.line)) << lines[0].toStdString();
            EXPECT_EQ(log.ofType(QtWarningMsg).size(), 1) << row.name;
        }
        // Looks through messages of any category, not just "kinu.http", so that a secret logged
        // elsewhere would be found too.
        for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg}) {
            for (const QString &text : log.ofType(type)) {
                EXPECT_FALSE(text.contains("very-secret-key")) << text.toStdString();
                EXPECT_FALSE(text.contains("secret-user")) << text.toStdString();
            }
        }
    }
}

// Awaits a request and records how its frame ended.
QCoro::Task<> awaitRequest(std::shared_ptr<KinuApi> client, std::shared_ptr<std::string> outcome) {
    // Its destructor runs when the coroutine's locals are destroyed, after the try block has set
    // the outcome. " freed" at the end therefore shows that the awaiter was resumed and ran to its
    // end instead of staying suspended.
    struct Unwound {
        std::shared_ptr<std::string> outcome;
        ~Unwound() { *outcome += " freed"; }
    } unwound{outcome};
    try {
        // The frame holds its own share of the client, which keeps it alive during the request
        // even though the test passes a temporary.
        co_await client->assessmentsResource().getAssessments();
        *outcome = "answered";
    } catch (const http::TransportError &e) {
        *outcome = e.what();
    }
}

TEST_F(KinuApiTest, AbandonedRequestsResumeTheirAwaitersAtOnce) {
    // The answer is held back long enough for the request to be still open when it is abandoned.
    server.answer("/api/v1/assessments", {200, R"({"result":[]})", "application/json", 2000});
    auto outcome = std::make_shared<std::string>();
    kinu::testing::MessageLog log;
    QCoro::Task<> running = awaitRequest(api(server.baseUrl()), outcome);
    // Abandoning has to meet a request already under way, so the test first waits for the server
    // to have seen it.
    kinu::testing::waitUntil([&] { return !server.requests().empty(); });
    ASSERT_TRUE(outcome->empty());
    http::abandonRequests(manager);
    // No event loop runs between the abandoning and this check, so the awaiter must have been
    // resumed inside `abandonRequests` itself. The text also shows the order: the error first,
    // then the release of the frame's locals.
    EXPECT_EQ(*outcome, "request abandoned: the module closed (/api/v1/assessments) freed");
    EXPECT_TRUE(log.ofCategory("kinu.http").isEmpty()); // not the backend's failure
}

} // namespace

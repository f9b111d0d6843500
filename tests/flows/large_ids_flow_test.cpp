// Ids past what a JavaScript number holds exactly, through every path that
// carries one from where it arrives to the request it names, in the real
// window against the demo backend: 2^31 (past 32 bits), 2^53 + 1 (the first
// whole number a double cannot hold) and 2^63 - 1 (the largest 64-bit id).
// The host's ids go to the first page and the flow's first request; the relief
// flow's pages to their assessment and exercise; the lists' entries to their
// pages; the completion dialog's "Continue" to the next assessment.

#include "assessment_flow_fixture.h"
#include "prescription_player_probe.h"

#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/media_providers.h>

#include <QtQml/QQmlContext>
#include <QtQml/QQmlExpression>

using namespace kinu;
using namespace kinu::testing;
namespace bj = boost::json;

namespace {

const qint64 kIds[] = {2147483648LL, 9007199254740993LL, 9223372036854775807LL};

bj::value shippedFixture(const QString &name) {
    QFile file(QDir(demoDataDir()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? bj::parse(file.readAll().toStdString()) : bj::value();
}

bj::object &recordWithId(bj::array &records, std::int64_t id, const char *key = "id") {
    for (bj::value &record : records) {
        if (record.at(key).as_int64() == id) {
            return record.as_object();
        }
    }
    throw std::runtime_error("no fixture record " + std::to_string(id));
}

// The shipped fixtures, and for each id N of kIds: the drop-down assessment N
// ("Reach N", a copy of 111, listed under "Balance & Daily Habits" after the
// others, so that "Continue" goes from one id to the next); the series N
// ("Series N", under "Mobility") with its one member N - 1; the exercise N
// ("Move N", a copy of 201, first of "Hips"); the ready-made session N ("Mini
// N", a copy of 301, first of all); and the relief flow N: assessment N at the
// node N, then exercise N at the node N - 1, then the end.
bool writeLargeIdFixtures(const QTemporaryDir &folder) {
    bj::array assessments = shippedFixture("assessments.json").as_array();
    bj::object dimensions = shippedFixture("assessments_dimensions.json").as_object();
    bj::array exercises = shippedFixture("exercises.json").as_array();
    bj::array segments = shippedFixture("body_segments.json").as_array();
    bj::object workouts = shippedFixture("workouts.json").as_object();
    bj::array flows = shippedFixture("relief_flows.json").as_array();

    const bj::object dropDown = recordWithId(assessments, 111);
    const auto assessment = [&](std::int64_t id, const std::string &label) {
        bj::object copy = dropDown;
        copy["id"] = id;
        copy["label"] = label;
        bj::array &values = copy["available_assessment_values"].as_array();
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i].as_object()["id"] = id - 100 - std::int64_t(i);
            values[i].as_object()["assessment_id"] = id;
        }
        return copy;
    };
    bj::array &templates = workouts["templates"].as_array();
    bj::array &hips = recordWithId(segments, 11, "body_segment_id")["exercise_ids"].as_array();
    std::size_t position = 0;
    for (const qint64 id : kIds) {
        const std::string text = std::to_string(id);
        assessments.push_back(assessment(id, "Reach " + text));
        bj::object member = assessment(id - 1, "Part " + text);
        member["assessment_series_id"] = id;
        member["assessment_thumbnail"] = nullptr; // listed in its series only
        assessments.push_back(member);
        const bj::object series{
            {"id", id},
            {"name", "Series " + text},
            {"order", 9},
            {"description", "One question."},
            {"thumbnail_url", "{{base}}/media/assessments/lower_body_series.png"}};
        dimensions["assessment_series"].as_array().push_back(series);
        recordWithId(dimensions["assessment_categories"].as_array(), 1)["assessment_series"]
            .as_array()
            .push_back(series);

        bj::object exercise = recordWithId(exercises, 201);
        exercise["id"] = id;
        exercise["name"] = "Move " + text;
        exercises.push_back(exercise);
        hips.insert(hips.begin() + std::ptrdiff_t(position), bj::value(id));

        bj::object mini = recordWithId(templates, 301);
        mini["id"] = id;
        mini["name"] = "Mini " + text;
        mini["tags"] = bj::array{"large"};
        templates.insert(templates.begin() + std::ptrdiff_t(position), mini);

        flows.push_back(bj::object{
            {"relief_id", id},
            {"name", "Relief " + text},
            {"start", id},
            {"nodes",
             bj::array{bj::object{{"node_id", id},
                                  {"page", bj::object{{"type", "Assessment"}, {"id", id}}},
                                  {"next", id - 1}},
                       bj::object{{"node_id", id - 1},
                                  {"page", bj::object{{"type", "Prescription"}, {"id", id}}},
                                  {"next", nullptr}}}}});
        ++position;
    }
    const std::pair<QString, bj::value> changed[] = {
        {QStringLiteral("assessments.json"), assessments},
        {QStringLiteral("assessments_dimensions.json"), dimensions},
        {QStringLiteral("exercises.json"), exercises},
        {QStringLiteral("body_segments.json"), segments},
        {QStringLiteral("workouts.json"), workouts},
        {QStringLiteral("relief_flows.json"), flows}};
    const QDir shipped(demoDataDir());
    for (const QString &name : shipped.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const auto *replaced = std::find_if(std::begin(changed), std::end(changed),
                                            [&](const auto &file) { return file.first == name; });
        if (replaced == std::end(changed)) {
            if (!QFile::copy(shipped.filePath(name), folder.filePath(name))) {
                return false;
            }
            continue;
        }
        const QByteArray json = QByteArray::fromStdString(bj::serialize(replaced->second));
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
            return false;
        }
    }
    return true;
}

class LargeIds : public AssessmentFlow {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeLargeIdFixtures(fixtures));
        start({kDemoKey, fixtures.path().toStdString()}, {fakeClock()});
    }

    // Opens `startingPage` on a fresh stack (a page in between changes the
    // shell's key), with `extra` in the host's message.
    bool openAfresh(const std::string &startingPage, const std::string &extra = {}) {
        return open("movement-health-dashboard", "large-user") &&
               open(startingPage, "large-user", std::nullopt, extra);
    }

    // `startingPage` with the host's id `idKey`.
    bool openWith(const std::string &startingPage, const std::string &idKey, qint64 id) {
        return openAfresh(startingPage, "\"" + idKey + "\":" + std::to_string(id));
    }

    // Waits for a request to `path` (by `method`) and returns its body.
    std::optional<std::string> requestTo(const std::string &method, const std::string &path) {
        std::optional<std::string> body;
        waitUntil(
            [&] {
                for (const demo::RecordedRequest &request : backend->requests()) {
                    if (request.method == method && request.path == path) {
                        body = request.body;
                        return true;
                    }
                }
                return false;
            },
            15s);
        return body;
    }

    bool showsAssessment(const std::string &label) {
        return ui().waitFor(
            [&] {
                return textOn(QStringLiteral("assessmentLabel")) == QString::fromStdString(label);
            },
            15s);
    }

    // Answers the drop-down assessment on screen with its first value, "No
    // pain" (0), and confirms.
    bool answerNoPain() {
        return closeInfoSheet() && ui().tap(QStringLiteral("No pain"), 10s) && ui().waitFor([&] {
            QQuickItem *confirm = ui().findByObjectName(QStringLiteral("assessmentConfirm"));
            return confirm != nullptr && confirm->isEnabled();
        }) && ui().tap(QStringLiteral("assessmentConfirm"));
    }

    bool playerShows(const std::string &name) {
        return waitUntil(
            [&] {
                PrescriptionContentState *player = startedPlayerIn(h().currentPage());
                return player != nullptr && player->name() == QString::fromStdString(name);
            },
            20s);
    }

    // What `expression` gives in the scope of the player on screen, as QML
    // reads it.
    QVariant onThePlayer(const QString &expression) {
        const QList<QQuickItem *> contents = itemsBelow(h().currentPage(), [](QQuickItem *item) {
            return item->objectName() == QLatin1String("prescriptionContent");
        });
        if (contents.isEmpty()) {
            return {};
        }
        QQmlExpression read(qmlContext(contents.constFirst()), contents.constFirst(), expression);
        return read.evaluate();
    }

    // Taps the picture of the prescription tile at `index`, its tappable part.
    bool tapPrescriptionTile(int index) {
        const QString tile = QStringLiteral("prescriptionTile:%1").arg(index);
        if (!ui().waitForItem(tile, 15s)) {
            return false;
        }
        const QList<QQuickItem *> pictures =
            itemsBelow(ui().findByObjectName(tile), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("prescriptionTileImage");
            });
        return !pictures.isEmpty() && ui().tap(pictures.constFirst());
    }

    // Taps the card of the ready-made session named `name`.
    bool tapSessionCard(const std::string &name) {
        if (!ui().waitForItem(QString::fromStdString(name), 15s)) {
            return false;
        }
        QQuickItem *item = ui().find(QString::fromStdString(name))->parentItem();
        const QList<QQuickItem *> cards = itemsBelow(item, [](QQuickItem *i) {
            return i->objectName() == QLatin1String("workoutItemCard");
        });
        return !cards.isEmpty() && ui().tap(cards.constFirst());
    }

    QTemporaryDir fixtures;
};

TEST_F(LargeIds, TheHostsIdsReachTheFirstPageAndTheReliefFlowsPagesTheirSteps) {
    for (const qint64 id : kIds) {
        const std::string text = std::to_string(id);
        SCOPED_TRACE(text);

        ASSERT_TRUE(openWith("assessment", "assessmentId", id));
        EXPECT_TRUE(requestTo("GET", "/api/v1/assessments/" + text));
        EXPECT_TRUE(showsAssessment("REACH " + text));

        ASSERT_TRUE(openWith("relief", "reliefId", id));
        ASSERT_TRUE(ui().tap(QStringLiteral("GET STARTED")));
        EXPECT_EQ(requestTo("POST", "/api/v1/relief/" + text + "/next_page"),
                  R"({"current_node":0,"assessment_values":{}})");
        ASSERT_TRUE(showsAssessment("REACH " + text));
        ASSERT_TRUE(answerNoPain());
        EXPECT_TRUE(playerShows("Move " + text));
        EXPECT_TRUE(requestTo("GET", "/api/v1/partner_exercises/" + text));
        // The exercise the page hands the player reads by name in QML, its id
        // as the exact decimal text.
        EXPECT_EQ(
            onThePlayer(QStringLiteral("prescribedExercise.exerciseId")).toString().toStdString(),
            text);
        EXPECT_EQ(onThePlayer(QStringLiteral("prescribedExercise.name")).toString().toStdString(),
                  "Move " + text);
        const std::vector<demo::RecordedRequest> requests = backend->requests();
        const auto step = std::find_if(requests.rbegin(), requests.rend(), [&](const auto &r) {
            return r.path == "/api/v1/relief/" + text + "/next_page";
        });
        ASSERT_NE(step, requests.rend());
        EXPECT_EQ(step->body, R"({"current_node":)" + text + R"(,"assessment_values":{")" + text +
                                  R"(":"0"}})");
    }
}

TEST_F(LargeIds, ListsOpenThePagesOfTheirEntries) {
    int position = 0;
    for (const qint64 id : kIds) {
        const std::string text = std::to_string(id);
        SCOPED_TRACE(text);

        ASSERT_TRUE(openAfresh("assessments"));
        ASSERT_TRUE(tapEntry(QString::fromStdString("Reach " + text)));
        ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment")));
        EXPECT_TRUE(showsAssessment("REACH " + text));

        ASSERT_TRUE(openAfresh("assessments"));
        ASSERT_TRUE(tapEntry(QString::fromStdString("Series " + text)));
        ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment-series")));
        EXPECT_TRUE(ui().waitFor(
            [&] {
                return textOn(QStringLiteral("seriesQuestion")) == QStringLiteral("QUESTION 1/1");
            },
            15s))
            << "the series page found no member of its series";

        ASSERT_TRUE(openAfresh("prescriptions"));
        ASSERT_TRUE(tapPrescriptionTile(position));
        EXPECT_TRUE(playerShows("Move " + text));
        EXPECT_TRUE(requestTo("GET", "/api/v1/partner_exercises/" + text));
        // The exercise the page hands the player reads by name in QML, its id
        // as the exact decimal text.
        EXPECT_EQ(
            onThePlayer(QStringLiteral("prescribedExercise.exerciseId")).toString().toStdString(),
            text);
        EXPECT_EQ(onThePlayer(QStringLiteral("prescribedExercise.name")).toString().toStdString(),
                  "Move " + text);

        ASSERT_TRUE(openAfresh("minis"));
        ASSERT_TRUE(tapSessionCard("Mini " + text));
        ASSERT_TRUE(h().waitForRoute(QStringLiteral("wrenly-session-loading")));
        EXPECT_EQ(h().container().read(workout::selectedWorkoutIdProvider), id);
        clock->advance(2100ms);
        EXPECT_TRUE(requestTo("GET", "/api/v1/workout_templates/" + text + "/generate_workout"));
        ++position;
    }
}

// Each "Reach" assessment follows the one of the id before it in the list.
TEST_F(LargeIds, ContinueOpensTheNextAssessment) {
    for (std::size_t i = 0; i + 1 < std::size(kIds); ++i) {
        const std::string from = std::to_string(kIds[i]);
        const std::string next = std::to_string(kIds[i + 1]);
        SCOPED_TRACE(from + " to " + next);
        ASSERT_TRUE(openAfresh("assessments"));
        ASSERT_TRUE(tapEntry(QString::fromStdString("Reach " + from)));
        ASSERT_TRUE(showsAssessment("REACH " + from));
        ASSERT_TRUE(answerNoPain());
        ASSERT_TRUE(ui().tap(QStringLiteral("nextAssessment"), 15s))
            << "the completion dialog offers no next assessment";
        EXPECT_TRUE(requestTo("GET", "/api/v1/assessments/" + next));
        EXPECT_TRUE(showsAssessment("REACH " + next));
    }
}

} // namespace

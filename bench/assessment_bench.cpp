// assessment_reader: reading an assessments response into records, as a ratio
// to a raw Boost.JSON parse of the same bytes.
// assessment_join: getAssessmentCategories against a local demo backend
// serving N assessments, per assessment (flat across sizes means linear cost);
// its reference is the raw HTTP fetch of the assessments list.

#include <assessments_repository/assessments_repository.h>
#include <demo_backend/demo_backend.h>
#include <kinu_api/response_check.h>

#include <await_task.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kinu;
namespace bj = boost::json;

namespace {

// Builds `n` records that vary with `i`: every third has a thumbnail and no series, the others
// alternate between series 10 and 20 and have no thumbnail. For i = 4 that gives id 100004, series
// 10 and the type "Drop-down".
bj::array generateAssessments(int n) {
    static const char *types[] = {"Drop-down", "Video-Slider", "Multiple Choice",
                                  "Discrete slider"};
    bj::array list;
    for (int i = 0; i < n; ++i) {
        const int id = 100000 + i;
        bj::array values;
        for (int v = 0; v < 4; ++v) {
            // Value ids stay unique across assessments: 100000 owns 1000000 to 1000003, and 100001
            // starts at 1000010.
            values.push_back(bj::object{{"id", id * 10 + v},
                                        {"description", "Level " + std::to_string(v)},
                                        {"assessment_id", id},
                                        {"value", std::to_string(v)},
                                        {"assessment_value_image", nullptr}});
        }
        bj::object a{
            {"id", id},
            {"partner_id", 1},
            {"label", "Assessment " + std::to_string(i)},
            {"assessment_thumbnail",
             i % 3 == 0 ? bj::value("{{base}}/media/t.png") : bj::value(nullptr)},
            {"assessment_video", "{{base}}/media/v.mp4"},
            {"assessment_type", types[i % 4]},
            {"assessment_series_id",
             i % 3 == 1 ? bj::value(10) : (i % 3 == 2 ? bj::value(20) : bj::value(nullptr))},
            {"assessment_category_id", 1},
            {"cues", bj::array{"Stand tall", "Breathe out", "Hold for three seconds"}},
            {"description", "How far the joint moves without pain, measured standing."},
            {"available_assessment_values", std::move(values)},
            {"is_bilateral", i % 2 == 0},
            {"assessment_question", "Raise your {side} arm"},
            {"answering_directions", "Pick one"},
            {"sub_assessment_order", i % 5},
            {"primary_assessment_id", nullptr}};
        list.push_back(std::move(a));
    }
    return list;
}

// Wall time of one call of `f`, in microseconds; the timer itself gives nanoseconds.
template <class F> double micros(F f) {
    QElapsedTimer t;
    t.start();
    f();
    return static_cast<double>(t.nsecsElapsed()) / 1e3;
}

// The smallest time of the rounds, since interruptions by other work can just add time. With
// `rounds` at 0 the start value would come back.
template <class F> double bestMicros(int rounds, F f) {
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        best = std::min(best, micros(f));
    }
    return best;
}

// A short write counts as failure, not just a file that does not open.
bool writeFile(const QString &path, const std::string &text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.data(), static_cast<qint64>(text.size())) ==
                                               static_cast<qint64>(text.size());
}

} // namespace

int main(int argc, char *argv[]) {
    // The network classes used below need an application object and its event loop.
    QCoreApplication app(argc, argv);
    const int sizes[] = {10, 1000, 10000};

    for (int n : sizes) {
        // Built in memory, so the first measurement involves no network.
        http::HttpResponse response;
        response.statusCode = 200;
        response.contentType = "application/json; charset=utf-8";
        response.body = QByteArray::fromStdString(
            bj::serialize(bj::object{{"result", generateAssessments(n)}}));
        // Many rounds, the two sides taking turns, so that both meet the same machine and the
        // best of each is the cost of the work itself (a small response takes microseconds).
        const int rounds = n >= 10000 ? 9 : (n >= 1000 ? 100 : 2000);
        // Writing each result to a volatile keeps the compiler from dropping the parse as unused
        // work.
        volatile std::size_t sink = 0;
        double raw = 1e300;
        double records = 1e300;
        for (int round = 0; round < rounds; ++round) {
            raw = std::min(raw, micros([&] {
                               // Parses the body's own bytes through a view, with no copy of the
                               // text inside the timed part.
                               sink = bj::parse(bj::string_view(response.body.constData(),
                                                                response.body.size()))
                                          .as_object()
                                          .size();
                           }));
            // Read as the assessments resource reads it (its label a literal).
            records =
                std::min(records, micros([&] {
                             sink = readResultList<Assessment>(QStringLiteral("GET /assessments"),
                                                               response, &Assessment::fromJson)
                                        .size();
                         }));
        }
        std::printf("assessment_reader_%d: %.1f us (%.2f x reference)\n", n, records,
                    records / raw);
    }

    // Outlives the clients of all sizes, which are given a pointer to it.
    QNetworkAccessManager manager;
    for (int n : sizes) {
        // Declared before the backend in this scope, so the directory is deleted after the backend
        // is gone.
        QTemporaryDir data;
        const QDir source(QStringLiteral(KINU_DEMO_DATA_DIR));
        // The other fixtures stay as they are; just the assessments are replaced by generated
        // ones.
        for (const QString &name : source.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile::copy(source.filePath(name), data.filePath(name));
        }
        // The copy also takes over the source's permissions, so a read-only source could keep the
        // file from being opened for writing.
        QFile::remove(data.filePath(QStringLiteral("assessments.json")));
        if (!writeFile(data.filePath(QStringLiteral("assessments.json")),
                       bj::serialize(generateAssessments(n)))) {
            return 1;
        }
        demo::DemoBackend backend(demo::Options{"bench-key", data.path().toStdString()});
        // Started before `baseUrl()` is read for the client.
        backend.start(0);
        auto api = std::make_shared<KinuApi>("bench-key", QString::fromStdString(backend.baseUrl()),
                                             std::make_shared<http::HttpClient>(&manager));
        AssessmentsRepository repository(api);
        const int rounds = n >= 10000 ? 3 : 10;
        // Times the whole call, with its four requests, reading and joining, not the join alone.
        const double join = bestMicros(rounds, [&] {
            kinu::testing::await(repository.getAssessmentCategories("bench-user"));
        });
        const double fetch = bestMicros(
            rounds, [&] { kinu::testing::await(api->get(QStringLiteral("/api/v1/assessments"))); });
        // Dividing by `n` makes the sizes comparable: 50000 us for 10000 assessments prints 5.00.
        // The ratio uses both totals undivided, so with a fetch of 20000 us it is 2.50.
        std::printf("assessment_join_%d: %.2f us per assessment (%.2f x reference)\n", n, join / n,
                    join / fetch);
        backend.stop();
    }
    return 0;
}

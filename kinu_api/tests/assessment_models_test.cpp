// The assessment records: strict readers (required keys, JSON types, defaults
// for optional texts and counts, exact type texts) and writers that round-trip.

#include <kinu_api/models/assessments/assessment.h>
#include <kinu_api/models/assessments/assessments_dimensions.h>
#include <kinu_api/models/assessments/user_asssesment_value.h>
#include <kinu_json/json_read.h>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace kinu;
namespace bj = boost::json;

namespace {

// A complete valid record from which the tests below derive their variants. The category id and
// the value's image are null on purpose, to show how each kind of field reads null; `is_completed`
// is absent because the reader doesn't need it.
const char *kFull = R"({"id":7,"partner_id":2,"label":"Squat","assessment_thumbnail":"t.png",
  "assessment_video":"v.mp4","assessment_type":"Video-Slider","assessment_series_id":3,
  "assessment_category_id":null,"cues":["a","b"],"description":"d",
  "available_assessment_values":[{"id":1,"description":"Low","assessment_id":7,"value":"1",
  "assessment_value_image":null}],"is_bilateral":true,"assessment_question":"Raise your {side} arm",
  "answering_directions":"dir","sub_assessment_order":2,"primary_assessment_id":5})";

// Parses anew on each call, so a test can erase or overwrite keys without changing what the next
// one starts from.
bj::object full() {
    return bj::parse(kFull).as_object();
}

TEST(AssessmentModel, ReadsEveryFieldAndRoundTrips) {
    const Assessment a = Assessment::fromJson(full());
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(a.assessmentType, AssessmentType::videoSlider);
    EXPECT_EQ(a.assessmentSeriesId, 3);
    // Null reads differently by field: a nullable id becomes an empty optional, while the image
    // text further down becomes "".
    EXPECT_FALSE(a.assessmentCategoryId.has_value());
    EXPECT_EQ(a.cues, (QStringList{"a", "b"}));
    EXPECT_TRUE(a.isBilateral);
    EXPECT_FALSE(a.isCompleted);
    EXPECT_EQ(a.availableAssessmentValues[0].assessmentValueImage, "");
    EXPECT_EQ(a.subAssessmentOrder, 2);
    // The comparison goes through the record's own equality, so a field that the writer dropped or
    // altered would show up here as long as equality covers it.
    EXPECT_EQ(Assessment::fromJson(a.toJson()), a);
    EXPECT_FALSE(a.toJson().contains("is_completed"));
    // Completion is set on a copy; the JSON written from `a` carries no key for it.
    EXPECT_TRUE(a.copyWith(true).isCompleted);
}

TEST(AssessmentModel, OptionalFieldsDefault) {
    bj::object o = full();
    for (const char *key :
         {"assessment_thumbnail", "assessment_video", "assessment_question", "answering_directions",
          "sub_assessment_order", "assessment_series_id", "primary_assessment_id"}) {
        o.erase(key);
    }
    // Puts back one of the erased keys as null, so the video covers an explicit null while the
    // thumbnail covers a missing key; both must read as "".
    o["assessment_video"] = nullptr;
    const Assessment a = Assessment::fromJson(o);
    EXPECT_EQ(a.assessmentThumbnail, "");
    EXPECT_EQ(a.assessmentVideo, "");
    EXPECT_EQ(a.assessmentQuestion, "");
    EXPECT_EQ(a.answeringDirections, "");
    EXPECT_EQ(a.subAssessmentOrder, 0);
    EXPECT_FALSE(a.assessmentSeriesId.has_value());
}

TEST(AssessmentModel, StrictnessTable) {
    // Each row spoils one key of the full record. The less obvious ones: 7.0 is refused as an id
    // although it equals 7, because it is a JSON double; a type text must match in case, so
    // "Multiple choice" fails where "Multiple Choice" passes; and an optional text may be missing
    // but not a number.
    struct Row {
        const char *key;
        const char *json; // nullptr: remove the key
    } rows[] = {
        {"id", nullptr},
        {"id", R"("7")"},
        {"id", "7.0"},
        {"label", nullptr},
        {"label", "3"},
        {"assessment_type", nullptr},
        {"assessment_type", R"("drop-down")"},
        {"assessment_type", R"("Drop-Down")"},
        {"assessment_type", R"("Multiple choice")"},
        {"cues", nullptr},
        {"cues", R"(["a",1])"},
        {"is_bilateral", R"("true")"},
        {"available_assessment_values", R"([{"id":1}])"},
        {"assessment_series_id", R"("3")"},
        {"sub_assessment_order", "1.5"},
        {"assessment_thumbnail", "5"},
    };
    for (const Row &row : rows) {
        // A fresh record per row keeps the spoiled key the sole difference from a document that is
        // known to read.
        bj::object o = full();
        if (row.json == nullptr) {
            o.erase(row.key);
        } else {
            o[row.key] = bj::parse(row.json);
        }
        EXPECT_THROW(Assessment::fromJson(o), json::JsonReadError)
            << row.key << " " << (row.json ? row.json : "missing");
    }
    // The accepted texts, whose capitals follow no common pattern: "Multiple Choice" has two,
    // "Discrete slider" one.
    const std::pair<const char *, AssessmentType> types[] = {
        {"Drop-down", AssessmentType::dropdown},
        {"Video-Slider", AssessmentType::videoSlider},
        {"Multiple Choice", AssessmentType::multipleChoice},
        {"Discrete slider", AssessmentType::discreteSlider}};
    for (const auto &[text, type] : types) {
        bj::object o = full();
        o["assessment_type"] = text;
        EXPECT_EQ(Assessment::fromJson(o).assessmentType, type);
    }
}

TEST(AssessmentModel, DimensionsSeriesAndUserValues) {
    const auto dims = AssessmentsDimensions::fromJson(bj::parse(R"({"assessment_series":[],
        "assessment_categories":[{"id":1,"name":"Hips","assessment_series":[
        {"id":2,"name":"S","description":"d","thumbnail_url":"u"}]}]})"));
    ASSERT_EQ(dims.assessmentCategories.size(), 1);
    // Neither the category nor its series gives an `order`, and both default to 0.
    EXPECT_EQ(dims.assessmentCategories[0].order, 0);
    EXPECT_EQ(dims.assessmentCategories[0].assessmentSeries[0].order, 0);
    EXPECT_EQ(AssessmentsDimensions::fromJson(dims.toJson()), dims);
    // An empty series list is accepted above, but leaving out the categories key is an error.
    EXPECT_THROW(AssessmentsDimensions::fromJson(bj::parse(R"({"assessment_series":[]})")),
                 json::JsonReadError);

    const auto v =
        UserAssessmentValue::fromJson(bj::parse(R"({"id":1,"user_id":"u","kinu_user_id":2,
        "partner_id":3,"assessment_id":4,"value":null,"left_value":null,"right_value":null})"));
    EXPECT_FALSE(v.value.has_value());
    EXPECT_EQ(UserAssessmentValue::fromJson(v.toJson()), v);
    EXPECT_THROW(UserAssessmentValue::fromJson(bj::parse(R"({"id":1,"user_id":5,"kinu_user_id":2,
        "partner_id":3,"assessment_id":4})")),
                 json::JsonReadError);
}

// Every file of the JSON conformance corpus through the parser and the
// readers: the ones that must be refused are, and nothing crashes.
TEST(AssessmentModel, ConformanceCorpus) {
    const QDir corpus(QStringLiteral(KINU_JSON_CORPUS));
    const QStringList files = corpus.entryList({QStringLiteral("*.json")}, QDir::Files);
    // An empty or misplaced directory would let the loop run zero times and the test pass without
    // checking anything.
    ASSERT_GT(files.size(), 300);
    for (const QString &name : files) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        bool parsed = false;
        try {
            // The explicit size keeps zero bytes inside a corpus file; a plain C string would end
            // at the first one.
            const bj::value v = json::parse(std::string_view(bytes.constData(), bytes.size()));
            parsed = true;
            // The unary plus turns each captureless lambda into a function pointer of one common
            // type, without which the braced list could not be deduced.
            for (auto read : {+[](const bj::value &x) { Assessment::fromJson(x); },
                              +[](const bj::value &x) { AssessmentsDimensions::fromJson(x); },
                              +[](const bj::value &x) {
                                  UserAssessmentValue::fromJson(x);
                              }}) {
                // A corpus document is hardly ever an assessment, so a read error is expected and
                // must not stop the remaining readers. An exception of another type escapes and
                // fails the test.
                try {
                    read(v);
                } catch (const json::JsonReadError &) {
                }
            }
        } catch (const json::JsonReadError &) {
        }
        // Names starting with "n_" must be refused and those with "y_" accepted. Other files may
        // go either way and are run just to see that nothing crashes.
        if (name.startsWith(QLatin1String("n_"))) {
            EXPECT_FALSE(parsed) << name.toStdString();
        }
        if (name.startsWith(QLatin1String("y_"))) {
            EXPECT_TRUE(parsed) << name.toStdString();
        }
    }
}

} // namespace

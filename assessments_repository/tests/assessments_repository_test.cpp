// The join of the assessment list, completion marks, and how each request's
// failure surfaces.

#include <assessments_repository/assessments_repository.h>
#include <kinu_api/resources/assessments_resource.h>

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>

#include <gtest/gtest.h>

using namespace kinu;
using kinu::testing::TestServer;

namespace {

// The label is built from the id, which lets the tests recognise an entry by name: id 3 is "A3".
// By default there is neither a series nor a thumbnail.
Assessment assessment(qint64 id, std::optional<qint64> series = {}, QString thumbnail = {}) {
    Assessment a;
    a.id = id;
    a.label = QStringLiteral("A%1").arg(id);
    a.assessmentSeriesId = series;
    a.assessmentThumbnail = thumbnail;
    return a;
}

UserAssessmentValue valueFor(qint64 assessmentId) {
    UserAssessmentValue v;
    v.assessmentId = assessmentId;
    return v;
}

// An empty `seriesIds` gives a category without series, the case in which the join falls back to
// assessments with thumbnails.
api::AssessmentCategory category(qint64 id, QList<qint64> seriesIds) {
    api::AssessmentCategory c{
        .id = id, .name = QStringLiteral("C%1").arg(id), .order = id, .assessmentSeries = {}};
    for (qint64 s : seriesIds) {
        c.assessmentSeries.push_back({.id = s,
                                      .name = QStringLiteral("S%1").arg(s),
                                      .order = s,
                                      .description = "d",
                                      .thumbnailUrl = "t"});
    }
    return c;
}

// Reduces a category to its entry ids in order, so one comparison checks both which entries are
// there and their sequence.
QList<qint64> ids(const AssessmentCategory &c) {
    QList<qint64> out;
    for (const auto &info : c.assessmentInfos) {
        out.push_back(info.id);
    }
    return out;
}

TEST(AssessmentsJoin, CompletionIsAnyRecordedValue) {
    // Two values for 2 must not matter, and 99 belongs to no assessment in the list.
    const auto marked = AssessmentsRepository::markCompleted(
        {assessment(1), assessment(2), assessment(3)}, {valueFor(2), valueFor(2), valueFor(99)});
    EXPECT_FALSE(marked[0].isCompleted);
    EXPECT_TRUE(marked[1].isCompleted);
    EXPECT_FALSE(marked[2].isCompleted);
}

TEST(AssessmentsJoin, NoCategoriesGiveOneCatchAllWithEveryAssessment) {
    // The three differ on purpose: plain, member of series 5, and with a thumbnail. None of these
    // may decide whether an assessment is listed when there are no categories.
    const auto result = AssessmentsRepository::joinCategories(
        {assessment(1), assessment(2, 5), assessment(3, {}, "thumb")}, {});
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result[0].id, 0);
    EXPECT_EQ(result[0].name, "");
    EXPECT_EQ(ids(result[0]), (QList<qint64>{1, 2, 3}));
    EXPECT_FALSE(result[0].assessmentInfos[0].isSeries());
    EXPECT_EQ(result[0].assessmentInfos[0].assessmentId, 1);
}

TEST(AssessmentsJoin, SeriesAndThumbnailRules) {
    // Series 10 has members 1 and 3, and 3 also has a thumbnail, so it must show up both inside
    // the series and as a single entry. Assessment 4 has neither series nor thumbnail, and series
    // 11 of assessment 5 is named by no category, so neither of them is listed.
    QList<Assessment> all{assessment(1, 10), assessment(2, {}, "t2"), assessment(3, 10, "t3"),
                          assessment(4), assessment(5, 11)};
    all = AssessmentsRepository::markCompleted(all, {valueFor(3)});
    AssessmentsDimensions dims;
    dims.assessmentSeries = {category(0, {77}).assessmentSeries}; // top-level series are ignored
    // Series 12 has no members, to check that it is listed all the same; the two categories
    // without series must come out alike.
    dims.assessmentCategories = {category(1, {10, 12}), category(2, {}), category(3, {})};
    const auto result = AssessmentsRepository::joinCategories(all, dims);
    ASSERT_EQ(result.size(), 3);

    // Series entries in the category's order; members in the assessments' order.
    EXPECT_EQ(ids(result[0]), (QList<qint64>{10, 12}));
    const AssessmentInfo &s10 = result[0].assessmentInfos[0];
    EXPECT_TRUE(s10.isSeries());
    EXPECT_EQ(s10.assessmentSeriesId, 10);
    EXPECT_FALSE(s10.assessmentId.has_value());
    ASSERT_EQ(s10.assessments.size(), 2);
    EXPECT_EQ(s10.assessments[0].id, 1);
    EXPECT_EQ(s10.assessments[1].id, 3);
    EXPECT_TRUE(s10.isCompleted); // one member answered
    const AssessmentInfo &s12 = result[0].assessmentInfos[1];
    EXPECT_TRUE(s12.assessments.isEmpty());
    EXPECT_FALSE(s12.isCompleted);

    // Categories without series: every assessment with a thumbnail, the same in both.
    EXPECT_EQ(ids(result[1]), (QList<qint64>{2, 3}));
    // This goes through `AssessmentInfo::operator==`, so the member lists are not compared; single
    // entries leave them empty anyway.
    EXPECT_EQ(result[1].assessmentInfos, result[2].assessmentInfos);
    EXPECT_EQ(result[1].assessmentInfos[1].name, "A3");
    EXPECT_TRUE(result[1].assessmentInfos[1].isCompleted);
}

// Runs the repository over real HTTP against canned answers. Each test starts from replies that
// succeed, then replaces the answer of the path it wants to fail.
class RepositoryAgainstServer : public ::testing::Test {
protected:
    void SetUp() override {
        server.answer(
            "/api/v1/assessments",
            {200,
             R"({"result":[{"id":1,"partner_id":1,"label":"Squat","assessment_type":"Drop-down",
                        "cues":[],"description":"","available_assessment_values":[],"is_bilateral":false,
                        "assessment_thumbnail":"t"}]})"});
        // The three value fields are null, yet the record alone makes assessment 1 completed: the
        // join looks at `assessmentId` and not at what was recorded.
        server.answer("/api/v1/assessment_values",
                      {200, R"({"result":[{"id":1,"user_id":"u","kinu_user_id":1,"partner_id":1,
                        "assessment_id":1,"value":null,"left_value":null,"right_value":null}]})"});
        // The category carries no `order`, which must read as 0, and no series, so its only entry
        // is assessment 1, listed because of its thumbnail.
        server.answer("/api/v1/assessments_dimensions",
                      {200, R"({"result":{"assessment_series":[],"assessment_categories":[
                        {"id":4,"name":"Mobility","assessment_series":[]}]}})"});
    }
    // Each call builds a new repository on the shared `manager`, to which the HTTP client gets a
    // pointer; the manager is a member of the fixture so that it outlives the requests.
    AssessmentsRepository repository() {
        return AssessmentsRepository(
            std::make_shared<KinuApi>("k", QString::fromStdString(server.baseUrl()),
                                      std::make_shared<http::HttpClient>(&manager)));
    }
    TestServer server;
    QNetworkAccessManager manager;
};

TEST_F(RepositoryAgainstServer, CategoriesAreFetchedOneAfterAnother) {
    const auto categories = kinu::testing::await(repository().getAssessmentCategories("u 1"));
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories[0].name, "Mobility");
    EXPECT_EQ(categories[0].order, 0);
    ASSERT_EQ(categories[0].assessmentInfos.size(), 1);
    EXPECT_TRUE(categories[0].assessmentInfos[0].isCompleted);
    std::vector<std::string> paths;
    // The query is appended only where there is one, so that the expected list shows which
    // requests name the user.
    for (const auto &r : server.requests()) {
        paths.push_back(r.path + (r.query.empty() ? "" : "?" + r.query));
    }
    // The values are requested twice: once inside `getAssessments` and once for the join. The
    // order is fixed because each request is awaited before the next is started.
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/v1/assessments",
                                               "/api/v1/assessment_values?user_id=u 1",
                                               "/api/v1/assessments_dimensions",
                                               "/api/v1/assessment_values?user_id=u 1"}));
}

TEST_F(RepositoryAgainstServer, EachRequestFailsAsItsOperation) {
    // The first two requests still succeed here, so the failure comes from the categories' own
    // step.
    server.answer("/api/v1/assessments_dimensions", {500, "x"});
    EXPECT_THROW(kinu::testing::await(repository().getAssessmentCategories("u")),
                 GetAssessmentCategoriesFailure);
    // The id is a string where a number is expected, so a reply with status 200 fails while being
    // read. The dimensions still answer 500, but the assessments are fetched first and their
    // failure type passes the outer guard unchanged.
    server.answer("/api/v1/assessments", {200, R"({"result":[{"id":"1"}]})"});
    EXPECT_THROW(kinu::testing::await(repository().getAssessmentCategories("u")),
                 GetAssessmentsFailure);
    EXPECT_THROW(kinu::testing::await(repository().getAssessments("u")), GetAssessmentsFailure);
    server.answer("/api/v1/assessments/999", {404, "{}"});
    EXPECT_THROW(kinu::testing::await(repository().getAssessment(999)), GetAssessmentFailure);
    // The body posted is beside the point: the 500 alone has to surface as the submission's
    // failure.
    server.answer("/api/v1/assessment_values", {500, "x"});
    EXPECT_THROW(kinu::testing::await(repository().submitAssessmentValue(
                     "u", {{"1", "2"}}, http::IdempotencyKey::create())),
                 SubmitAssessmentValue);
    // A transport failure is not the API's: it passes unchanged.
    AssessmentsRepository offline(std::make_shared<KinuApi>(
        "k", "http://127.0.0.1:1", std::make_shared<http::HttpClient>(&manager)));
    // Nothing is expected to listen on port 1, so no HTTP answer ever arrives to be turned into a
    // repository failure.
    EXPECT_THROW(kinu::testing::await(offline.getAssessment(1)), http::TransportError);
}

} // namespace

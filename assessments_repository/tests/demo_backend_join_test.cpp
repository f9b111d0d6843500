// The repository against the demo backend: its fixtures read through the
// module's strict readers, and the join gives the list the page shows.

#include <assessments_repository/assessments_repository.h>
#include <demo_backend/demo_backend.h>

#include <await_task.h>

#include <gtest/gtest.h>

using namespace kinu;

namespace {

// Starts a fresh demo backend for each test, so a submission stored by one is not seen by another.
class DemoJoin : public ::testing::Test {
protected:
    DemoJoin()
        : backend(demo::Options{"demo-key"}) {
        backend.start(0);
    }
    ~DemoJoin() override { backend.stop(); }

    // The key can be replaced to see how a rejected one surfaces; the default matches the key the
    // backend is started with.
    AssessmentsRepository repository(const QString &key = "demo-key") {
        return AssessmentsRepository(
            std::make_shared<KinuApi>(key, QString::fromStdString(backend.baseUrl()),
                                      std::make_shared<http::HttpClient>(&manager)));
    }

    demo::DemoBackend backend;
    QNetworkAccessManager manager;
};

TEST_F(DemoJoin, CategoriesSeriesAndCompletionOfTheDemoUser) {
    const auto categories = kinu::testing::await(repository().getAssessmentCategories("demo-user"));
    ASSERT_EQ(categories.size(), 3);
    EXPECT_EQ(categories[0].name, "Mobility");
    ASSERT_EQ(categories[0].assessmentInfos.size(), 1);
    const AssessmentInfo &series = categories[0].assessmentInfos[0];
    EXPECT_EQ(series.assessmentSeriesId, 10);
    EXPECT_EQ(series.assessments.size(), 4);
    EXPECT_TRUE(series.isCompleted); // 104 is answered
    EXPECT_FALSE(categories[1].assessmentInfos[0].isCompleted);
    QList<qint64> singles;
    for (const auto &info : categories[2].assessmentInfos) {
        // Dereferencing is valid only for single entries; a series entry in this category would
        // have no `assessmentId`.
        singles.push_back(*info.assessmentId);
    }
    EXPECT_EQ(singles, (QList<qint64>{108, 109, 110, 111, 112}));
    EXPECT_TRUE(categories[2].assessmentInfos[0].isCompleted);

    // A submission shows up as completion on the next fetch.
    kinu::testing::await(repository().submitAssessmentValue(
        "new-user", {{"110", {{"left_value", "1"}, {"right_value", "2"}}}},
        http::IdempotencyKey::create()));
    const auto fresh = kinu::testing::await(repository().getAssessmentCategories("new-user"));
    // Assessment 110 is third among 108 to 112, hence index 2 below. The series of the first
    // category must stay open, which also shows that the demo user's answers do not leak into this
    // user's marks.
    EXPECT_FALSE(fresh[0].assessmentInfos[0].isCompleted);
    EXPECT_TRUE(fresh[2].assessmentInfos[2].isCompleted);
}

TEST_F(DemoJoin, EveryAssessmentReadsAndAWrongKeyFails) {
    // Reads each of the twelve fixtures singly, since the list request alone would not exercise
    // `getAssessment`.
    for (qint64 id = 101; id <= 112; ++id) {
        const Assessment a = kinu::testing::await(repository().getAssessment(id));
        EXPECT_EQ(a.id, id);
        EXPECT_FALSE(a.availableAssessmentValues.isEmpty()) << id;
    }
    EXPECT_THROW(kinu::testing::await(repository().getAssessment(999)), GetAssessmentFailure);
    // The assessments are the first thing requested, so a refused key surfaces as their failure
    // and not as the categories'.
    EXPECT_THROW(kinu::testing::await(repository("wrong").getAssessmentCategories("demo-user")),
                 GetAssessmentsFailure);
}

} // namespace

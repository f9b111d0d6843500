// Answering one assessment and a series: the state tables, the values
// object, submission with its status and counters, and the next assessment.

#include "features/assessment/provider/assessment_input_provider.h"
#include "features/assessment/provider/next_assessment_id_provider.h"
#include "features/assessment_series/provider/assessment_series_provider.h"
#include "features/assessments/provider/assessments_provider.h"
#include "persistence/module_keys_manager.h"
#include "persistence/offline/offline_store_provider.h"
#include "persistence/usage_data_manager.h"
#include "services/network_provider.h"

#include "../../kinu_api/tests/test_server.h"

#include <await_task.h>

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace kinu;
using kinu::testing::TestServer;
namespace bj = boost::json;

namespace {

Assessment assessment(qint64 id, bool bilateral) {
    Assessment a;
    a.id = id;
    a.label = QStringLiteral("A%1").arg(id);
    a.isBilateral = bilateral;
    return a;
}

// An entry for one assessment sets assessmentId; the helper below sets assessmentSeriesId and the
// members instead, and NextAssessmentId depends on that difference.
AssessmentInfo single(qint64 id) {
    return {.id = id, .name = "S", .assessmentId = id};
}

AssessmentInfo series(qint64 id, QList<Assessment> members) {
    return {.id = id, .name = "Series", .assessmentSeriesId = id, .assessments = members};
}

// Runs the real providers against a local test server. Most tests use `container`; those that need
// a list of assessments call holdList and work in `containerWithList`, which has its own state,
// module keys and counters.
class AssessmentState : public ::testing::Test {
protected:
    AssessmentState()
        : container({state::overrideWithValue(networkAccessManagerProvider, &manager),
                     state::overrideWithValue(offlineStoreFolderProvider, offlineDir.path())}) {
        // The default answer accepts a submission; a test that needs a refusal sets another answer
        // for the same path.
        server.answer("/api/v1/assessment_values", {200, R"({"result":[]})"});
        // The base URL sends the module's calls to the test server, and "user-7" is the user id
        // expected in the posted bodies. These keys reach `container` only, so tests that submit
        // through `containerWithList` set them there again.
        container.read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys({.apiKey = "k",
                               .userId = "user-7",
                               .apiBaseUrl = QString::fromStdString(server.baseUrl())});
    }

    // The provider is keyed by the assessment, so assessments with different ids have separate
    // answers and status.
    AssessmentInput &input(const Assessment &a) {
        return container.read(assessmentInputProvider(a).notifier());
    }
    AssessmentInputState stateOf(const Assessment &a) {
        return container.read(assessmentInputProvider(a));
    }
    // Counts for `container` alone; the tests on the other container read its usage data
    // themselves.
    int submitted() { return container.read(usageDataManagerProvider).assessmentsSubmitted; }
    // Collects from the server's whole record, which is not emptied between submissions: a test
    // with several of them compares against an earlier size or expects every body.
    std::vector<std::string> posted() {
        std::vector<std::string> bodies;
        for (const auto &r : server.requests()) {
            if (r.method == "POST") {
                bodies.push_back(r.body);
            }
        }
        return bodies;
    }
    // Builds a new container around the given list. A further call destroys the previous
    // container, so notifiers and state have to be read again from the new one.
    void holdList(QList<AssessmentCategory> list) {
        containerWithList = std::make_unique<state::Container>(std::vector<state::Override>{
            state::overrideWithValue(assessmentsProvider, list),
            state::overrideWithValue(networkAccessManagerProvider, &manager),
            state::overrideWithValue(offlineStoreFolderProvider, listOfflineDir.path())});
        // Keeps the list held after this method returns. The next-assessment lookup only looks at
        // a held list, so without this subscription it would find nothing.
        held = containerWithList->listen(assessmentsProvider, [](auto, auto &) {});
    }

    // The order of these members matters. The container's initializer uses the manager and the
    // offline folder, so they come first; destruction runs backwards, so the subscription and the
    // containers go before the folders, the manager and the server they use.
    TestServer server;
    QNetworkAccessManager manager;
    // Each container's offline database is its own: one outbox per folder.
    QTemporaryDir offlineDir;
    QTemporaryDir listOfflineDir;
    state::Container container;
    std::unique_ptr<state::Container> containerWithList;
    state::Subscription held;
};

// Each row plays its steps on an assessment of its own and checks the answers, the current answer
// and the view. For the two-sided row "+3", "c", "+4", "+5" the answers go from "3" to "3" and an
// empty right side, then "4" fills that side and "5" replaces it. A confirm with nothing chosen
// leaves the page on the left side.
TEST_F(AssessmentState, StateTable) {
    struct Row {
        bool bilateral;
        std::vector<const char *> steps; // "+v" addAnswer, "c" confirm
        QStringList answers;
        const char *answer;
        AssessmentInputView view;
    } rows[] = {
        {false, {}, {}, "", {"", "Confirm", "assesment", false}},
        {false, {"+1", "+2"}, {"2"}, "2", {"", "Confirm", "assesment", true}},
        {true, {}, {}, "", {"Left", "Confirm Side", "assesment-left", false}},
        {true, {"+2", "+3"}, {"3"}, "3", {"Left", "Confirm Side", "assesment-left", true}},
        {true, {"+3", "c"}, {"3", ""}, "", {"Right", "Confirm Values", "assesment-right", false}},
        {true,
         {"+3", "c", "+4", "+5"},
         {"3", "5"},
         "5",
         {"Right", "Confirm Values", "assesment-right", true}},
        {true, {"c"}, {}, "", {"Left", "Confirm Side", "assesment-left", false}},
    };
    qint64 id = 1;
    for (const Row &row : rows) {
        const Assessment a = assessment(id++, row.bilateral);
        for (const char *step : row.steps) {
            if (step[0] == '+') {
                // The text after the plus sign is the answer: "+2" adds "2".
                input(a).addAnswer(QString::fromLatin1(step + 1));
            } else {
                input(a).confirmAnswer();
            }
        }
        input(a).addAnswer(std::nullopt); // nothing chosen changes nothing
        const AssessmentInputState s = stateOf(a);
        EXPECT_EQ(s.answers, row.answers) << id;
        EXPECT_EQ(s.answer, row.answer) << id;
        EXPECT_EQ(viewOf(s), row.view) << id;
        // Still initial because no row confirms a finished set of answers; that confirm would
        // submit.
        EXPECT_EQ(s.status, FormSubmissionStatus::initial) << id;
    }
}

// The values object is keyed by the assessment's id as text, and its shape follows the number of
// answers: none gives an empty object, one gives the plain value, two give a left and a right
// value.
TEST_F(AssessmentState, MapValues) {
    AssessmentInputState s{.assessment = assessment(12, true)};
    EXPECT_EQ(AssessmentInputStateX::mapValues(s), bj::object{});
    s.answers = {"3"};
    EXPECT_EQ(bj::serialize(AssessmentInputStateX::mapValues(s)), R"({"12":"3"})");
    s.answers = {"3", "4"};
    EXPECT_EQ(bj::serialize(AssessmentInputStateX::mapValues(s)),
              R"({"12":{"left_value":"3","right_value":"4"}})");
    // More answers than there are sides fit neither shape, so nothing is mapped.
    s.answers = {"3", "4", "5"};
    EXPECT_EQ(AssessmentInputStateX::mapValues(s), bj::object{});
}

// Follows a two-sided assessment through a refused submission and a second try: the answers
// survive the refusal, and only the accepted try is counted.
TEST_F(AssessmentState, BilateralSubmissionAndARetryAfterARefusal) {
    const Assessment a = assessment(5, true);
    // Stands in for the open page. The waits below run the event loop, during which a provider
    // nobody listens to would go and take its answers with it.
    state::Subscription page = container.listen(assessmentInputProvider(a), [](auto, auto &) {});
    input(a).addAnswer("2");
    // Replaces the "2", since the left side is not confirmed yet; the posted left value is
    // therefore "3".
    input(a).addAnswer("3");
    input(a).confirmAnswer();
    // The first confirm only moved on to the right side, whose answer is still empty.
    EXPECT_FALSE(AssessmentInputStateX::isValid(stateOf(a)));
    input(a).addAnswer("4");

    server.answer("/api/v1/assessment_values", {422, "refused"});
    input(a).confirmAnswer();
    // The status changes within confirmAnswer itself, before the event loop can bring the server's
    // reply.
    EXPECT_EQ(stateOf(a).status, FormSubmissionStatus::inProgress);
    ASSERT_TRUE(kinu::testing::waitUntil(
        [&] { return stateOf(a).status == FormSubmissionStatus::failure; }));
    EXPECT_EQ(stateOf(a).answers, (QStringList{"3", "4"}));
    EXPECT_EQ(submitted(), 0);

    server.answer("/api/v1/assessment_values", {200, "{}"});
    // No answer is entered again: confirming after a failure sends the kept ones.
    input(a).confirmAnswer();
    ASSERT_TRUE(kinu::testing::waitUntil(
        [&] { return stateOf(a).status == FormSubmissionStatus::success; }));
    EXPECT_EQ(submitted(), 1);
    const std::string body =
        R"([{"user_id":"user-7","assessment_values":{"5":{"left_value":"3","right_value":"4"}}}])";
    // Two equal bodies, one refused and one accepted, show that the second try repeats the
    // complete submission.
    EXPECT_EQ(posted(), (std::vector<std::string>{body, body}));
}

// Once the backend has accepted the answers, the list is marked for reloading
// and one submission counted, whether or not the page is still there (only
// its own status goes with it); confirming again after the success posts
// nothing more.
TEST_F(AssessmentState, AnAcceptedSubmissionIsCountedOnceWithOrWithoutThePage) {
    // These two answers let the list load that is awaited below come to an end.
    server.answer("/api/v1/assessments", {200, R"({"result":[]})"});
    server.answer("/api/v1/assessments_dimensions",
                  {200, R"({"result":{"assessment_series":[],"assessment_categories":[]}})"});
    const QList<Assessment> members{assessment(41, false)};
    struct Row {
        bool series;
        bool pageLeft; // the page goes while the answers are being sent
    } rows[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    qint64 id = 60;
    for (const Row &row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "series " << row.series << ", page left " << row.pageLeft);
        server.answer("/api/v1/assessment_values",
                      {200, R"({"result":[]})", "application/json", 300});
        // The server's record spans all rows, so each row checks only how much it grew.
        const std::size_t postsBefore = posted().size();
        // A new id for each row, 61 to 64, keeps the answers and the status of an earlier row out
        // of this one.
        const Assessment a = assessment(++id, false);
        holdList({{.id = 1, .name = "One", .assessmentInfos = {series(id, members)}}});
        // A series finds its questions in the held list, so its rows need the container that has
        // one; a single assessment carries all it needs in its key.
        state::Container &c = row.series ? *containerWithList : container;
        c.read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys({.apiKey = "k",
                               .userId = "user-7",
                               .apiBaseUrl = QString::fromStdString(server.baseUrl())});
        // The list as the assessments page holds it, and its reloads.
        int listLoads = 0;
        // Counts the notifications in which the list is loading, which is how a reload shows up.
        state::Subscription list = c.listen(
            assessmentsProvider, [&](auto, const auto &value) { listLoads += value.isLoading(); },
            true);
        ASSERT_TRUE(
            kinu::testing::waitUntil([&] { return !c.read(assessmentsProvider).isLoading(); }));
        // Taken after the first load has finished, so that only a reload caused by the submission
        // can raise the count.
        const int loadsBefore = listLoads;

        state::Subscription page;
        // Asked only while the page is there: reading the provider after it has gone would create
        // it anew with a fresh status.
        auto status = [&] {
            return row.series ? c.read(assessmentSeriesProvider(id)).status
                              : c.read(assessmentInputProvider(a)).status;
        };
        auto confirm = [&] {
            if (row.series) {
                // Started without waiting, so that the row can see the submission in progress and
                // leave the page during it.
                state::fireAndForget(
                    c.read(assessmentSeriesProvider(id).notifier()).submitAnswers(), "test");
            } else {
                c.read(assessmentInputProvider(a).notifier()).confirmAnswer();
            }
        };
        if (row.series) {
            page = c.listen(assessmentSeriesProvider(id), [](auto, auto &) {});
            c.read(assessmentSeriesProvider(id).notifier()).addAnswer("2");
        } else {
            page = c.listen(assessmentInputProvider(a), [](auto, auto &) {});
            c.read(assessmentInputProvider(a).notifier()).addAnswer("2");
        }
        confirm();
        ASSERT_EQ(status(), FormSubmissionStatus::inProgress);
        if (row.pageLeft) {
            page.cancel();
            // The provider goes once its last listener has left and the event loop has turned. The
            // check that follows proves it is gone; otherwise the row would pass without having
            // tested a closed page.
            kinu::testing::nextTurn();
            ASSERT_FALSE(row.series ? c.exists(assessmentSeriesProvider(id))
                                    : c.exists(assessmentInputProvider(a)));
        }
        // The counter belongs to the usage data and not to the page, so it can be read in every
        // row. It starts each row at 0: the other container is new, and this one's usage data is
        // reset at the end of the row.
        ASSERT_TRUE(kinu::testing::waitUntil(
            [&] { return c.read(usageDataManagerProvider).assessmentsSubmitted == 1; }));
        // Waited for separately, because the reload need not have been seen by the time the
        // counter changes.
        EXPECT_TRUE(kinu::testing::waitUntil([&] { return listLoads > loadsBefore; }));
        EXPECT_EQ(posted().size(), postsBefore + 1);
        if (!row.pageLeft) {
            EXPECT_EQ(status(), FormSubmissionStatus::success);
            confirm();
            // The condition is never true, so this simply runs the event loop for half a second,
            // time for an unwanted second post to reach the server.
            kinu::testing::waitUntil([] { return false; }, std::chrono::milliseconds(500));
            EXPECT_EQ(posted().size(), postsBefore + 1);
            EXPECT_EQ(c.read(usageDataManagerProvider).assessmentsSubmitted, 1);
        }
        container.invalidate(usageDataManagerProvider); // the next row counts from 0 again
        kinu::testing::nextTurn();
    }
}

// The next id is looked for only among the direct neighbours in the same category: 1 leads to 2,
// but 3 ends the first category and does not lead on to 4.
TEST_F(AssessmentState, NextAssessmentId) {
    // Not held: none, and no load is started.
    EXPECT_EQ(container.read(nextAssessmentIdProvider(1)), std::nullopt);
    // Asking for the next id must not bring the list to life as a side effect, as that would start
    // loading it.
    EXPECT_FALSE(container.exists(assessmentsProvider));

    // Series 9 stands between 2 and 3, so 2 has no next assessment; the search does not skip over
    // the series to 3.
    holdList({{.id = 1,
               .name = "One",
               .assessmentInfos = {single(1), single(2), series(9, {}), single(3)}},
              {.id = 2, .name = "Two", .assessmentInfos = {single(4), single(5)}}});
    const std::pair<qint64, std::optional<qint64>> rows[] = {
        {1, 2},
        {2, std::nullopt} /* followed by a series */,
        {3, std::nullopt} /* last */,
        {4, 5},
        {5, std::nullopt},
        {77, std::nullopt}};
    for (const auto &[id, next] : rows) {
        EXPECT_EQ(containerWithList->read(nextAssessmentIdProvider(id)), next) << id;
    }
}

// Moves through a series of three questions in both directions, then submits it. Going back
// removes the answer of the question being left, so the answers are always those of the questions
// from the first one on without gaps.
TEST_F(AssessmentState, SeriesQuestionsBackAndForthAndOneSubmission) {
    const QList<Assessment> members{assessment(31, false), assessment(32, true),
                                    assessment(33, false)};
    holdList({{.id = 1, .name = "One", .assessmentInfos = {series(30, members)}}});
    state::Container &c = *containerWithList;
    c.read(moduleKeysManagerProvider.notifier())
        .updateModuleKeys({.apiKey = "k",
                           .userId = "user-7",
                           .apiBaseUrl = QString::fromStdString(server.baseUrl())});
    // Has to last to the end of the test, since the `series` reference below points into the
    // provider it keeps alive.
    state::Subscription page = c.listen(assessmentSeriesProvider(30), [](auto, auto &) {});
    AssessmentSeries &series = c.read(assessmentSeriesProvider(30).notifier());
    auto now = [&] {
        return c.read(assessmentSeriesProvider(30));
    };

    // The two-sided member counts as one question and takes one answer, which is why it is posted
    // as "32":"b" without left and right values.
    EXPECT_EQ(now().totalQuestions, 3);
    EXPECT_EQ(now().currentAssessment.id, 31);
    series.setPreviousAssessment(); // on question 1: nothing
    EXPECT_EQ(now().currentNumberQuestion, 1);
    series.addAnswer("a");
    series.setNextAssessment();
    series.addAnswer("b");
    // Two of the three questions are answered, and a series is valid only with all of them.
    EXPECT_FALSE(AssessmentSeriesStateX::isValid(now()));
    series.setPreviousAssessment(); // drops the answer of question 2
    EXPECT_EQ(now().currentAnswerQuestion, "a");
    // The answers were "a" and "b"; leaving question 2 backwards took "b" with it.
    EXPECT_EQ(now().answers.size(), 1);
    series.setNextAssessment();
    EXPECT_EQ(now().currentNumberQuestion, 2);
    EXPECT_EQ(now().currentAnswerQuestion, "");
    series.setPreviousAssessment(); // nothing chosen on 2: all answers kept
    // Question 2 had no answer to drop this time, and the "a" of question 1 must not be taken in
    // its place.
    EXPECT_EQ(now().answers.size(), 1);
    series.setNextAssessment();
    series.addAnswer("b");
    series.setNextAssessment();
    series.addAnswer("c");
    series.setNextAssessment(); // beyond the last: nothing
    EXPECT_EQ(now().currentNumberQuestion, 3);
    EXPECT_TRUE(AssessmentSeriesStateX::isValid(now()));

    // Runs the submission to its end, so the status and the counter can be checked without a
    // further wait.
    kinu::testing::await(series.submitAnswers());
    EXPECT_EQ(now().status, FormSubmissionStatus::success);
    EXPECT_EQ(c.read(usageDataManagerProvider).assessmentsSubmitted, 1);
    // The whole series goes out as one post, each answer under the id of the member at the same
    // position.
    EXPECT_EQ(posted(),
              (std::vector<std::string>{
                  R"([{"user_id":"user-7","assessment_values":{"31":"a","32":"b","33":"c"}}])"}));

    // A series missing from the list has no questions.
    EXPECT_FALSE(c.read(assessmentSeriesProvider(404)).hasQuestions());
}

} // namespace

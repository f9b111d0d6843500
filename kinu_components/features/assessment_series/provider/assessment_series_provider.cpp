/*
 * Walks a user through the questions of one series. build takes the series out of the loaded list,
 * addAnswer stores answers by member id, the next and previous steps move through the members, and
 * submitAnswers sends the collected map. Each change goes through setState with a patched copy of
 * the state, so the question, its number and its current answer change together.
 */
#include "features/assessment_series/provider/assessment_series_provider.h"

#include "features/assessment/provider/assessment_input_provider.h"
#include "features/assessments/provider/assessments_provider.h"

namespace kinu {

// An unanswered question gives an empty string, because QMap::value falls back to a default value.
static QString answerFor(const AssessmentSeriesState &s, const Assessment &a) {
    return s.answers.value(QString::number(a.id));
}

AssessmentSeriesState AssessmentSeries::build(const qint64 &seriesId) {
    QList<AssessmentCategory> list;
    if (ref().exists(assessmentsProvider)) {
        const auto value = ref().read(assessmentsProvider);
        // A value that comes with an error counts as no list, so the series then has no questions.
        if (value.hasValue() && !value.hasError()) {
            list = value.value();
        }
    }
    for (const AssessmentCategory &c : list) {
        for (const AssessmentInfo &info : c.assessmentInfos) {
            // The id is optional: an entry without one never equals seriesId, not even 0.
            if (info.assessmentSeriesId == seriesId) {
                AssessmentSeriesState s;
                s.seriesInfo = info;
                s.assessments = info.assessments;
                s.totalQuestions = static_cast<int>(info.assessments.size());
                if (!info.assessments.isEmpty()) {
                    s.currentAssessment = info.assessments.first();
                }
                return s;
            }
        }
    }
    return AssessmentSeriesState{};
}

void AssessmentSeries::addAnswer(const std::optional<QString> &answer) {
    if (!answer || !state().hasQuestions()) {
        return;
    }
    QMap<QString, QString> answers = state().answers;
    // The map is keyed by id, so answering the same question again replaces its answer.
    answers.insert(QString::number(state().currentAssessment.id), *answer);
    setState(state().copyWith({.answers = answers, .currentAnswerQuestion = *answer}));
}

void AssessmentSeries::setNextAssessment() {
    const AssessmentSeriesState &s = state();
    if (s.currentNumberQuestion + 1 > s.totalQuestions) {
        return;
    }
    // The number counts from 1 and the index from 0, so the current number is already the next
    // index. On question 2 of 3, index 2 is the third question; on 3 the guard above has returned.
    const Assessment next = s.assessments[s.currentNumberQuestion];
    setState(s.copyWith({.currentAssessment = next,
                         .currentNumberQuestion = s.currentNumberQuestion + 1,
                         .currentAnswerQuestion = answerFor(s, next)}));
}

void AssessmentSeries::setPreviousAssessment() {
    const AssessmentSeriesState &s = state();
    if (s.currentNumberQuestion <= 1) {
        return;
    }
    QMap<QString, QString> answers = s.answers;
    if (!s.currentAnswerQuestion.isEmpty()) {
        answers.remove(QString::number(s.currentAssessment.id));
    }
    // Two back for the same reason: from question 3, index 1 is the second question. The answer
    // shown there comes from the map after the removal.
    const Assessment previous = s.assessments[s.currentNumberQuestion - 2];
    AssessmentSeriesState dropped = s.copyWith({.answers = answers});
    setState(dropped.copyWith({.currentAssessment = previous,
                               .currentNumberQuestion = s.currentNumberQuestion - 1,
                               .currentAnswerQuestion = answerFor(dropped, previous)}));
}

QCoro::Task<> AssessmentSeries::submitAnswers() {
    // A second press while a submission is under way, or after it went through, sends nothing.
    if (isSentOrSending(state().status)) {
        co_return;
    }
    co_await submitAssessmentValues(
        ref(), AssessmentSeriesStateX::values(state()),
        [this](FormSubmissionStatus status) { setState(state().copyWith({.status = status})); });
}

} // namespace kinu

/*
 * Copies the series state with selected fields replaced, and turns its answers into the JSON
 * object that is submitted.
 */
#include "features/assessment_series/provider/assessment_series_state.h"

#include <kinu_json/json_read.h>

namespace kinu {

// An unset patch field keeps the old value, while a set but empty one overwrites it: moving to an
// unanswered question clears currentAnswerQuestion this way. The series, its members and their
// total cannot be patched.
AssessmentSeriesState AssessmentSeriesState::copyWith(const Patch &p) const {
    AssessmentSeriesState s = *this;
    if (p.currentAssessment) {
        s.currentAssessment = *p.currentAssessment;
    }
    if (p.currentNumberQuestion) {
        s.currentNumberQuestion = *p.currentNumberQuestion;
    }
    if (p.answers) {
        s.answers = *p.answers;
    }
    if (p.currentAnswerQuestion) {
        s.currentAnswerQuestion = *p.currentAnswerQuestion;
    }
    if (p.status) {
        s.status = *p.status;
    }
    return s;
}

bool AssessmentSeriesStateX::isValid(const AssessmentSeriesState &state) {
    // Compares counts only: 2 answers to 3 questions give false.
    return state.answers.size() == state.totalQuestions;
}

boost::json::object AssessmentSeriesStateX::values(const AssessmentSeriesState &state) {
    boost::json::object o;
    for (auto it = state.answers.cbegin(); it != state.answers.cend(); ++it) {
        o[it.key().toStdString()] = json::fromQString(it.value());
    }
    return o;
}

} // namespace kinu

#pragma once

#include "features/assessment/provider/form_submission_status.h"

#include <assessments_repository/assessment_display.h>

#include <QtCore/QMap>

#include <optional>

namespace kinu {

// A series answered as numbered questions and submitted together.
struct AssessmentSeriesState {
    AssessmentInfo seriesInfo;
    Assessment currentAssessment;
    int totalQuestions = 0;
    int currentNumberQuestion = 1;  // from 1
    QMap<QString, QString> answers; // by member id as decimal text
    QString currentAnswerQuestion;
    QList<Assessment> assessments;
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    struct Patch {
        std::optional<Assessment> currentAssessment;
        std::optional<int> currentNumberQuestion;
        std::optional<QMap<QString, QString>> answers;
        std::optional<QString> currentAnswerQuestion;
        std::optional<FormSubmissionStatus> status;
    };
    AssessmentSeriesState copyWith(const Patch &patch) const;

    // The series the page can show: found in the list and with members.
    bool hasQuestions() const { return totalQuestions > 0; }

    bool operator==(const AssessmentSeriesState &) const = default;
};

namespace AssessmentSeriesStateX {
// Every member has an answer (only possible on the last question).
bool isValid(const AssessmentSeriesState &state);
// The answers as the values object of the submission.
boost::json::object values(const AssessmentSeriesState &state);
} // namespace AssessmentSeriesStateX

} // namespace kinu

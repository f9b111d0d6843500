#pragma once

#include "features/assessment/provider/form_submission_status.h"

#include <kinu_api/models/assessments/assessment.h>

#include <QtCore/QStringList>

#include <optional>

namespace kinu {

// The answers of one assessment being answered: one for an assessment
// answered once; left (index 0) then right (index 1) for a bilateral one.
struct AssessmentInputState {
    Assessment assessment;
    QStringList answers;
    QString answer; // the side being answered now; empty when none is chosen
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    struct Patch {
        std::optional<QStringList> answers;
        std::optional<QString> answer;
        std::optional<FormSubmissionStatus> status;
    };
    AssessmentInputState copyWith(const Patch &patch) const;

    bool operator==(const AssessmentInputState &) const = default;
};

// What the screen derives from the state.
namespace AssessmentInputStateX {
bool isValid(const AssessmentInputState &state);
// {"<id>": answer} or {"<id>": {"left_value", "right_value"}}; {} otherwise.
boost::json::object mapValues(const AssessmentInputState &state);
} // namespace AssessmentInputStateX

// The side word, button label and input key of each state.
struct AssessmentInputView {
    QString side;        // "Left", "Right" or empty
    QString buttonLabel; // "Confirm", "Confirm Side" or "Confirm Values"
    QString inputKey;    // "assesment", "assesment-left" or "assesment-right"
    bool buttonEnabled = false;
    bool operator==(const AssessmentInputView &) const = default;
};
AssessmentInputView viewOf(const AssessmentInputState &state);

} // namespace kinu

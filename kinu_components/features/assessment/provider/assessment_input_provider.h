#pragma once

#include "features/assessment/provider/assessment_input_state.h"

#include <kinu_state/kinu_state.h>

#include <QCoro/QCoroTask>

#include <functional>

namespace kinu {

// Records the answers of one assessment and submits them.
class AssessmentInput : public state::FamilyNotifier<AssessmentInputState, Assessment> {
public:
    AssessmentInputState build(const Assessment &assessment) override {
        return AssessmentInputState{.assessment = assessment};
    }

    // A chosen value; none changes nothing.
    void addAnswer(const std::optional<QString> &answer);
    // Confirms the left side, or starts the submission; does not wait for it.
    void confirmAnswer();
    // Submits `values` for the current user and tracks the status.
    QCoro::Task<> submitAnswers(boost::json::object values);
};

inline const state::NotifierProviderFamily<AssessmentInput, Assessment> assessmentInputProvider{
    "assessmentInputProvider", state::Lifetime::AutoDispose};

// The submission a single assessment and a series share: puts `values` for
// the current user into the outbox, which posts them. `setStatus` is told
// every step (success once the backend accepted them, saved when they wait on
// the device for the network); it is not called once `ref` is no longer
// mounted.
QCoro::Task<> submitAssessmentValues(state::Ref ref, boost::json::object values,
                                     std::function<void(FormSubmissionStatus)> setStatus);

} // namespace kinu

// Families are keyed by value; assessments hash by id (equality covers all fields).
template <> struct std::hash<kinu::Assessment> {
    std::size_t operator()(const kinu::Assessment &a) const noexcept {
        return std::hash<qint64>{}(a.id);
    }
};

#include "features/assessment/provider/assessment_input_provider.h"

#include "features/assessments/provider/assessments_provider.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "services/assessments_repository.h"

namespace kinu {

void AssessmentInput::addAnswer(const std::optional<QString> &answer) {
    if (!answer) {
        return;
    }
    const AssessmentInputState &s = state();
    QStringList answers = s.answers;
    if (!s.assessment.isBilateral) {
        answers = {*answer};
    } else if (answers.isEmpty()) {
        answers = {*answer};
    } else if (answers.size() == 1) {
        answers[0] = *answer;
    } else if (answers.size() == 2) {
        answers[1] = *answer;
    } else {
        return;
    }
    setState(s.copyWith({.answers = answers, .answer = *answer}));
}

void AssessmentInput::confirmAnswer() {
    const AssessmentInputState &s = state();
    if (s.assessment.isBilateral && s.answers.size() == 1) {
        // The left side is settled; the right one starts empty.
        setState(
            s.copyWith({.answers = QStringList{s.answers[0], QString()}, .answer = QString()}));
        return;
    }
    if ((!s.assessment.isBilateral && !s.answers.isEmpty()) ||
        (s.assessment.isBilateral && s.answers.size() == 2)) {
        state::fireAndForget(submitAnswers(AssessmentInputStateX::mapValues(s)),
                             "submitting an assessment");
    }
}

QCoro::Task<> submitAssessmentValues(state::Ref ref, boost::json::object values,
                                     std::function<void(FormSubmissionStatus)> setStatus) {
    setStatus(FormSubmissionStatus::inProgress);
    // One key for this submission: every sending of it carries the same, so
    // that the backend stores it once however often it arrives.
    http::IdempotencyKey key = http::IdempotencyKey::create();
    // What follows an accepted submission does not depend on the page: the
    // container is held apart from this state, which goes with the page.
    const state::ContainerHandle container = ref.container();
    try {
        const QString userId = ref.read(moduleKeysManagerProvider).userId;
        const std::shared_ptr<AssessmentsRepository> repository =
            ref.read(assessmentsRepositoryProvider);
        co_await repository->submitAssessmentValue(userId, std::move(values), std::move(key));
    } catch (...) {
        // A failed submission keeps the answers; the user may confirm again.
        if (ref.mounted()) {
            setStatus(FormSubmissionStatus::failure);
        }
        co_return;
    }
    // The backend has the answers: the list is out of date and the host is
    // owed the count, even when the page was left while they were sent. Only
    // the page's own status goes with the page.
    if (ref.mounted()) {
        setStatus(FormSubmissionStatus::success);
    }
    if (container.alive()) {
        container.invalidate(assessmentsProvider);
        container.read(usageDataManagerProvider.notifier()).incrementAssessmentsSubmitted();
    }
}

QCoro::Task<> AssessmentInput::submitAnswers(boost::json::object values) {
    if (isSentOrSending(state().status)) {
        co_return;
    }
    co_await submitAssessmentValues(ref(), std::move(values), [this](FormSubmissionStatus status) {
        setState(state().copyWith({.status = status}));
    });
}

} // namespace kinu

#include "features/assessment/provider/assessment_input_provider.h"

#include "features/assessment/provider/delivered_answers.h"
#include "persistence/module_keys_manager.h"
#include "services/outbox/outbox_provider.h"

#include <kinu_api/resources/assessments_resource.h>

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
    Outbox::Result result;
    try {
        const QString userId = ref.read(moduleKeysManagerProvider).userId;
        // The outbox keeps the answers until the backend has them; what an
        // accepted answer changes (the list, the count) follows from the
        // outbox, even when the page was left meanwhile or the answer is
        // delivered in a later run.
        ref.read(deliveredAnswersProvider);
        const std::shared_ptr<Outbox> outbox = ref.read(outboxProvider);
        QString body = AssessmentsResource::submissionBody(values, userId);
        result = co_await outbox->submit(userId, AssessmentsResource::submissionPath(),
                                         std::move(body), std::move(key));
    } catch (...) {
        // Not even saved: the answers stay on the page; the user may confirm again.
        if (ref.mounted()) {
            setStatus(FormSubmissionStatus::failure);
        }
        co_return;
    }
    if (ref.mounted()) {
        setStatus(result.outcome == Outbox::Outcome::Accepted ? FormSubmissionStatus::success
                  : result.outcome == Outbox::Outcome::Saved  ? FormSubmissionStatus::saved
                                                              : FormSubmissionStatus::failure);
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

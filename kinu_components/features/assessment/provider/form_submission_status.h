#pragma once

namespace kinu {

// The status of an answer submission, shared by single assessments and series.
enum class FormSubmissionStatus { initial, inProgress, success, failure };

// Answers being sent, or accepted: they are not posted again from the same page.
inline bool isSentOrSending(FormSubmissionStatus status) {
    return status == FormSubmissionStatus::inProgress || status == FormSubmissionStatus::success;
}

} // namespace kinu

#pragma once

namespace kinu {

// The status of an answer submission, shared by single assessments and series.
// `saved`: the answers could not reach the backend; they are kept on the
// device and sent later (the page says so and lets the user go).
enum class FormSubmissionStatus { initial, inProgress, success, failure, saved };

// Answers being sent, accepted or saved for later: they are not posted again from the same page.
inline bool isSentOrSending(FormSubmissionStatus status) {
    return status == FormSubmissionStatus::inProgress || status == FormSubmissionStatus::success ||
           status == FormSubmissionStatus::saved;
}

} // namespace kinu

#pragma once

namespace kinu {

// The status of an answer submission, shared by single assessments and series.
enum class FormSubmissionStatus { initial, inProgress, success, failure };

} // namespace kinu

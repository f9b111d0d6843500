#pragma once

#include <kinu_api/repository_guard.h>

namespace kinu {

// Raised in place of an `ApiClientError` by the assessments repository.
KINU_REPOSITORY_FAILURE(GetAssessmentsFailure)
KINU_REPOSITORY_FAILURE(GetAssessmentCategoriesFailure)
KINU_REPOSITORY_FAILURE(GetAssessmentFailure)
KINU_REPOSITORY_FAILURE(SubmitAssessmentValue)

} // namespace kinu

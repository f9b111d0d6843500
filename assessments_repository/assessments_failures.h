#pragma once

#include <stdexcept>

namespace kinu {

// The repository's failure types: raised in place of an `ApiClientError`,
// with no fields of their own (the caught error travels as the nested one).
#define KINU_FAILURE(Name)                                                                         \
    class Name : public std::runtime_error {                                                       \
    public:                                                                                        \
        Name()                                                                                     \
            : std::runtime_error(#Name) {}                                                         \
    };

KINU_FAILURE(GetAssessmentsFailure)
KINU_FAILURE(GetAssessmentCategoriesFailure)
KINU_FAILURE(GetAssessmentFailure)
KINU_FAILURE(SubmitAssessmentValue)

#undef KINU_FAILURE

} // namespace kinu

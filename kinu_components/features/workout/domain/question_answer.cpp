/*
 * Copies a builder choice with some fields replaced, and writes it as JSON. In copyWith an unset
 * patch field keeps the current value, while an empty text or a false that is set does replace it.
 */
#include "features/workout/domain/question_answer.h"

#include <kinu_json/json_read.h>

namespace kinu::workout {

QuestionAnswer QuestionAnswer::copyWith(const Patch &p) const {
    return {.id = p.id.value_or(id),
            .questionId = p.questionId.value_or(questionId),
            .description = p.description.value_or(description),
            .value = p.value.value_or(value),
            .selected = p.selected.value_or(selected)};
}

boost::json::object QuestionAnswer::toJson() const {
    return {{"id", id},
            {"question_id", questionId},
            {"description", json::fromQString(description)},
            {"value", json::fromQString(value)},
            {"selected", selected}};
}

} // namespace kinu::workout

/*
 * Implements the question's copying, its answer counting and its JSON form. Whether a question is
 * answered follows from the count alone, so the special case for questions without choices lives
 * in one place.
 */
#include "features/workout/domain/workout_question.h"

#include "features/workout/domain/workout_json.h"

#include <algorithm>

namespace kinu::workout {

WorkoutQuestion WorkoutQuestion::copyWith(const Patch &p) const {
    // A field left unset in the patch keeps its present value; an empty text or list that is set
    // does replace the old one.
    return {.id = p.id.value_or(id),
            .question = p.question.value_or(question),
            .answers = p.answers.value_or(answers),
            .expanded = p.expanded.value_or(expanded),
            .multipleChoice = p.multipleChoice.value_or(multipleChoice),
            .type = p.type.value_or(type),
            .icon = p.icon.value_or(icon),
            .answersSelected = p.answersSelected.value_or(answersSelected)};
}

bool WorkoutQuestion::isAnswered() const {
    return answerCount() > 0;
}

qsizetype WorkoutQuestion::answerCount() const {
    // Without this case a multiple-choice question with no choices could never count as answered.
    if (multipleChoice && answers.isEmpty()) {
        return 1;
    }
    return std::count_if(answers.cbegin(), answers.cend(),
                         [](const QuestionAnswer &a) { return a.selected; });
}

boost::json::object WorkoutQuestion::toJson() const {
    return {{"id", id},
            {"question", json::fromQString(question)},
            {"answers", listToJson(answers)},
            {"expanded", expanded},
            {"multiple_choice", multipleChoice},
            {"type", json::fromQString(type)},
            {"icon", json::fromQString(icon)},
            {"answers_selected", json::fromQString(answersSelected)}};
}

} // namespace kinu::workout

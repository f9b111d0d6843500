#pragma once

#include "features/workout/domain/equipment.h"
#include "features/workout/domain/template_attributes.h"
#include "features/workout/domain/workout_question.h"

#include <kinu_api/rest/query_parameters.h>
#include <kinu_state/kinu_state.h>

namespace kinu::workout {

// The session builder's four questions (Time, Equipment, Body Area, Focus)
// with their choices, loaded from the template attributes and the equipment
// list, and the user's selection in them.
class WrenlySessionInputController : public state::AsyncNotifier<QList<WorkoutQuestion>> {
public:
    QCoro::Task<QList<WorkoutQuestion>> build() override;

    // Selects or deselects `answer`. In a single-choice question the other
    // choices are deselected; in a multiple-choice one they stay as they are.
    // Does nothing while the questions load or after they failed.
    void toggleAnswer(const QuestionAnswer &answer, bool multipleChoice);

    // The single-choice answers: "duration", "area_of_body", "modality" (in
    // that order, the first selected choice of each question).
    QueryParameters selected() const;
    // One "available_equipment[<id>]" = "<id>" per selected equipment choice,
    // in list order.
    QueryParameters selectedEquipment() const;

    // The four questions made from what the backend offers.
    static QList<WorkoutQuestion> makeQuestions(const TemplateAttributes &attributes,
                                                const QList<Equipment> &equipment);
    // `questions` with `answer` toggled (the rule of toggleAnswer).
    static QList<WorkoutQuestion> toggled(const QList<WorkoutQuestion> &questions,
                                          const QuestionAnswer &answer, bool multipleChoice);

private:
    const QList<WorkoutQuestion> *questions() const;
};

inline const state::AsyncNotifierProvider<WrenlySessionInputController>
    wrenlySessionInputControllerProvider{"wrenlySessionInputControllerProvider",
                                         state::Lifetime::AutoDispose};

} // namespace kinu::workout

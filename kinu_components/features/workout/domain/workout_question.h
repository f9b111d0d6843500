#pragma once

#include "features/workout/domain/question_answer.h"

#include <QtCore/QList>

namespace kinu::workout {

// One question of the session builder; made in memory only.
struct WorkoutQuestion {
    qint64 id = 0;                 // question number, 0 to 3
    QString question;              // the prompt inside the open question
    QList<QuestionAnswer> answers; // in display order
    bool expanded = false;         // always false, and not read
    bool multipleChoice = false;
    QString type; // the short title ("Time", "Equipment", "Body Area", "Focus")
    QString icon; // asset path of the question's icon
    // The descriptions of the selected answers joined by line breaks; empty
    // when none is selected.
    QString answersSelected;

    struct Patch {
        std::optional<qint64> id;
        std::optional<QString> question;
        std::optional<QList<QuestionAnswer>> answers;
        std::optional<bool> expanded;
        std::optional<bool> multipleChoice;
        std::optional<QString> type;
        std::optional<QString> icon;
        std::optional<QString> answersSelected;
    };
    WorkoutQuestion copyWith(const Patch &patch) const;

    // A choice is selected, or, for a multiple-choice question that offers
    // no choice at all (a backend without equipment), none is what it takes.
    bool isAnswered() const;
    // The answers the question counts for: its selected choices, or one for
    // a multiple-choice question answered with none.
    qsizetype answerCount() const;

    boost::json::object toJson() const;
    bool operator==(const WorkoutQuestion &) const = default;
};

} // namespace kinu::workout

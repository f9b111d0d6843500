/*
 * Builds the session builder's questions from two repository fetches and turns the user's
 * selection into query parameters. build() awaits both fetches and hands the results to
 * makeQuestions; toggleAnswer then replaces the whole state with the list that toggled returns,
 * and selected and selectedEquipment read that state. The question ids 0 to 3 hold this together:
 * every choice carries its question's id, toggling matches on it, and the queries pick their
 * parameters by it.
 */
#include "features/workout/presentation/workout_wrenly/wrenly_session_input_controller.h"

#include "features/workout/data/workout_repository.h"

namespace kinu::workout {

namespace {

// The id tells choices apart only within one question: position 0 occurs in Time, Body Area and
// Focus alike, so questionId has to go with it.
QuestionAnswer choice(qint64 id, qint64 questionId, QString description, QString value) {
    return {.id = id,
            .questionId = questionId,
            .description = std::move(description),
            .value = std::move(value),
            .selected = false};
}

WorkoutQuestion question(qint64 id, const char *type, const char *prompt, const char *icon,
                         bool multipleChoice, QList<QuestionAnswer> answers) {
    return {.id = id,
            .question = QString::fromUtf8(prompt),
            .answers = std::move(answers),
            .expanded = false,
            .multipleChoice = multipleChoice,
            .type = QString::fromUtf8(type),
            .icon = QString::fromUtf8(icon),
            .answersSelected = QString()};
}

// The choices of a list of texts: ids by position, the text as label and value.
QList<QuestionAnswer> textChoices(qint64 questionId, const QStringList &texts) {
    QList<QuestionAnswer> answers;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        answers.push_back(choice(i, questionId, texts[i], texts[i]));
    }
    return answers;
}

} // namespace

QList<WorkoutQuestion>
WrenlySessionInputController::makeQuestions(const TemplateAttributes &attributes,
                                            const QList<Equipment> &equipment) {
    QList<QuestionAnswer> times;
    for (qsizetype i = 0; i < attributes.duration.size(); ++i) {
        // A duration of 30 is shown as "30 min" but kept as the plain value "30", which is what
        // selected() puts into the query.
        const QString minutes = QString::number(attributes.duration[i]);
        times.push_back(choice(i, 0, minutes + QStringLiteral(" min"), minutes));
    }
    QList<QuestionAnswer> pieces;
    for (const Equipment &piece : equipment) {
        // Equipment keeps its own id instead of its list position, because selectedEquipment sends
        // that id in the query.
        pieces.push_back(choice(piece.id, 1, piece.label, piece.label));
    }
    // The types and prompts stay English here (the builder's tiles tell the
    // questions apart by type); the tiles show them translated.
    return {
        question(0, QT_TRANSLATE_NOOP("WorkoutBuilder", "Time"),
                 QT_TRANSLATE_NOOP("WorkoutBuilder", "Select the length of your session:"),
                 "assets/clock_icon.svg", false, std::move(times)),
        question(1, QT_TRANSLATE_NOOP("WorkoutBuilder", "Equipment"),
                 QT_TRANSLATE_NOOP("WorkoutBuilder", "Select the equipment available to you."),
                 "assets/weight_icon.svg", true, std::move(pieces)),
        question(2, QT_TRANSLATE_NOOP("WorkoutBuilder", "Body Area"),
                 QT_TRANSLATE_NOOP("WorkoutBuilder", "Choose what area to work on this session:"),
                 "assets/icon_body.svg", false, textChoices(2, attributes.areaOfBody)),
        question(3, QT_TRANSLATE_NOOP("WorkoutBuilder", "Focus"),
                 QT_TRANSLATE_NOOP("WorkoutBuilder", "Choose what area to work on this session:"),
                 "assets/type_icon.svg", false, textChoices(3, attributes.modality))};
}

QCoro::Task<QList<WorkoutQuestion>> WrenlySessionInputController::build() {
    const state::Ref ref = this->ref();
    const std::shared_ptr<IWorkoutRepository> repository = ref.read(workoutRepositoryProvider);
    // The fetches run one after the other; if the first throws, the second is not started and no
    // questions are made.
    const TemplateAttributes attributes = co_await repository->fetchTemplateAttributes();
    const QList<Equipment> equipment = co_await repository->fetchEquipment();
    co_return makeQuestions(attributes, equipment);
}

QList<WorkoutQuestion>
WrenlySessionInputController::toggled(const QList<WorkoutQuestion> &questions,
                                      const QuestionAnswer &answer, bool multipleChoice) {
    // A new list is built and the given one is left untouched; questions other than the answer's
    // own are copied over unchanged.
    QList<WorkoutQuestion> next;
    next.reserve(questions.size());
    for (const WorkoutQuestion &q : questions) {
        if (q.id != answer.questionId) {
            next.push_back(q);
            continue;
        }
        QList<QuestionAnswer> answers;
        QStringList descriptions;
        for (const QuestionAnswer &a : q.answers) {
            // Only the id of the passed answer counts; the flag that flips is the one stored in
            // the list. With choice 0 selected, toggling 2 leaves only 2 in a single-choice
            // question, but 0 and 2 in a multiple-choice one. Toggling a selected choice deselects
            // it in both kinds, so a single-choice question can end up with no answer.
            const bool selected = a.id == answer.id ? !a.selected : (multipleChoice && a.selected);
            answers.push_back(a.copyWith({.selected = selected}));
            if (selected) {
                descriptions.push_back(a.description);
            }
        }
        // The summary is rebuilt from the new flags in choice order, not in the order of tapping,
        // one description per line. The question also folds after every toggle, multiple-choice
        // ones included.
        next.push_back(q.copyWith({.answers = std::move(answers),
                                   .expanded = false,
                                   .answersSelected = descriptions.join(QLatin1Char('\n'))}));
    }
    return next;
}

const QList<WorkoutQuestion> *WrenlySessionInputController::questions() const {
    return state().valueOrNull();
}

void WrenlySessionInputController::toggleAnswer(const QuestionAnswer &answer, bool multipleChoice) {
    const QList<WorkoutQuestion> *current = questions();
    // Only a loaded list changes; while loading (even with a previous list)
    // or after a failure the state stays as it is.
    if (current == nullptr || state().isLoading()) {
        return;
    }
    // The new list is complete before setData replaces the state that current was read from.
    setData(toggled(*current, answer, multipleChoice));
}

QueryParameters WrenlySessionInputController::selected() const {
    QueryParameters query;
    const QList<WorkoutQuestion> *current = questions();
    if (current == nullptr) {
        return query;
    }
    // Question 1 has no key here because several pieces of equipment can be selected;
    // selectedEquipment gives those a parameter each.
    static const QMap<qint64, QString> keys{{0, QStringLiteral("duration")},
                                            {2, QStringLiteral("area_of_body")},
                                            {3, QStringLiteral("modality")}};
    for (const WorkoutQuestion &q : *current) {
        for (const QuestionAnswer &a : q.answers) {
            const auto key = keys.constFind(a.questionId);
            // The contains check keeps the first selected choice of a question, should more than
            // one be marked; a question without a selection adds no parameter at all.
            if (a.selected && key != keys.cend() && !query.contains(*key)) {
                query.insert(*key, a.value);
            }
        }
    }
    return query;
}

QueryParameters WrenlySessionInputController::selectedEquipment() const {
    QueryParameters query;
    const QList<WorkoutQuestion> *current = questions();
    if (current == nullptr) {
        return query;
    }
    for (const WorkoutQuestion &q : *current) {
        // Id 1 is the Equipment question as makeQuestions numbers it; the two must change
        // together.
        if (q.id != 1) {
            continue;
        }
        for (const QuestionAnswer &a : q.answers) {
            if (a.selected) {
                const QString id = QString::number(a.id);
                // The id is part of the key so that each piece gets its own entry: a selected
                // piece with id 7 becomes available_equipment[7] = 7.
                query.insert(QStringLiteral("available_equipment[") + id + QLatin1Char(']'), id);
            }
        }
        break;
    }
    return query;
}

} // namespace kinu::workout

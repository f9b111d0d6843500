#include "features/workout/presentation/workout_wrenly/session_builder_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/workout/presentation/workout_wrenly/selected_workout_id.h"
#include "features/workout/presentation/workout_wrenly/valid_workout_wrenly_provider.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_input_controller.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "utils/extensions/id_text.h"

namespace kinu {

using namespace workout;

QSizeF SessionBuilderModel::choiceSize(const QString &type) {
    if (type == QLatin1String("Equipment")) {
        return {140, 40};
    }
    if (type == QLatin1String("Body Area")) {
        return {350, 53};
    }
    if (type == QLatin1String("Focus")) {
        return {93, 166};
    }
    return {75, 75};
}

BuilderQuestions SessionBuilderModel::questionRows(const QList<WorkoutQuestion> &questions) {
    BuilderQuestions rows;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const WorkoutQuestion &q = questions[i];
        QList<BuilderChoice> choices;
        for (const QuestionAnswer &a : q.answers) {
            choices.push_back({idText(a.id), a.description, a.selected});
        }
        const QSizeF size = choiceSize(q.type);
        rows.rows.push_back({.id = idText(q.id),
                             .type = q.type,
                             .question = q.question,
                             .icon = q.icon,
                             .multipleChoice = q.multipleChoice,
                             .answersSelected = q.answersSelected,
                             .answered = q.isAnswered(),
                             .enabled = i == 0 || questions[i - 1].isAnswered(),
                             .choiceWidth = size.width(),
                             .choiceHeight = size.height(),
                             .choices = std::move(choices)});
    }
    return rows;
}

void SessionBuilderModel::toggleAnswer(const QString &questionId, const QString &answerId) {
    const std::optional<qint64> question = idFromText(questionId);
    const std::optional<qint64> choice = idFromText(answerId);
    if (module() == nullptr || !question || !choice) {
        return;
    }
    for (const WorkoutQuestion &q : m_questions) {
        if (q.id != *question) {
            continue;
        }
        for (const QuestionAnswer &a : q.answers) {
            if (a.id == *choice) {
                const QuestionAnswer answer = a;
                const bool multipleChoice = q.multipleChoice;
                module()
                    ->container()
                    .read(wrenlySessionInputControllerProvider.notifier())
                    .toggleAnswer(answer, multipleChoice);
                return;
            }
        }
    }
}

void SessionBuilderModel::buildSession() {
    if (module() == nullptr || !m_valid) {
        return;
    }
    ++m_listGeneration;
    emit listGenerationChanged();
    state::Container &container = module()->container();
    container.invalidate(selectedWorkoutIdProvider);
    container.invalidate(wrenlySessionLoadingControllerProvider);
    module()->navigator()->push(Routes::sessionLoadingRoute());
}

void SessionBuilderModel::attached(ModuleHandle &module) {
    m_questionsSubscription = module.container().listen(
        wrenlySessionInputControllerProvider,
        [this](const auto *, const auto &value) { show(value); }, true);
    m_validSubscription = module.container().listen(
        validWorkoutWrenlyProvider,
        [this](const bool *, const bool &valid) {
            if (valid != m_valid) {
                m_valid = valid;
                emit validChanged();
            }
        },
        true);
}

void SessionBuilderModel::show(const state::AsyncValue<QList<WorkoutQuestion>> &value) {
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    if (m_status == PageStatus::Data) {
        m_questions = value.value();
    } else {
        m_questions.clear();
    }
    m_questionRows = questionRows(m_questions);
    emit changed();
}

} // namespace kinu

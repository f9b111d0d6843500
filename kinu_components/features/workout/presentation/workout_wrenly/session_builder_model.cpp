/*
 * Turns the builder's questions into values for the tiles and sends taps back. show keeps each new
 * question list in m_questions and derives m_questionRows from it; toggleAnswer looks the tapped
 * ids up in the same list and hands the answer to the input controller, without changing the list
 * itself. A second subscription keeps m_valid, which decides whether buildSession may run.
 */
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

#include <QtCore/QCoreApplication>

namespace kinu {

using namespace workout;

QSizeF SessionBuilderModel::choiceSize(const QString &type) {
    // The type is compared as it came, before translation, so the sizes do not depend on the
    // language. "Body Area" gives 350 by 53, and a type not named here, such as "Time", gets 75 by
    // 75.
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
        // The lengths are the module's own texts ("20 min"), the other choices the backend's.
        const bool lengths = q.type == QLatin1String("Time");
        QList<BuilderChoice> choices;
        QStringList selected;
        for (const QuestionAnswer &a : q.answers) {
            // A length is labelled from the answer's value, not its description: 20 becomes "20
            // min". A value that does not convert to a number counts as 0.
            const QString description =
                lengths ? QCoreApplication::translate("WorkoutBuilder", "%L1 min")
                              .arg(a.value.toLongLong())
                        : a.description;
            choices.push_back({idText(a.id), description, a.selected});
            // The labels are gathered in the order of the answers, not of the taps. Only the
            // lengths use them: with 20 and 30 selected, the summary is "20 min" and "30 min" on
            // two lines.
            if (a.selected) {
                selected << description;
            }
        }
        const QSizeF size = choiceSize(q.type);
        // Only the question directly before counts for `enabled`. With three questions of which
        // just the first is answered, the first two can be opened and the third cannot; if the
        // first loses its answer while the second keeps its own, the second closes and the third
        // stays open.
        rows.rows.push_back(
            {.id = idText(q.id),
             .type = QCoreApplication::translate("WorkoutBuilder", q.type.toUtf8().constData()),
             .question =
                 QCoreApplication::translate("WorkoutBuilder", q.question.toUtf8().constData()),
             .icon = q.icon,
             .multipleChoice = q.multipleChoice,
             .answersSelected = lengths ? selected.join(u'\n') : q.answersSelected,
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
    // Ids that match no question, or no answer of the question found, end the loops without any
    // effect.
    for (const WorkoutQuestion &q : m_questions) {
        if (q.id != *question) {
            continue;
        }
        for (const QuestionAnswer &a : q.answers) {
            if (a.id == *choice) {
                // The answer and the flag are copied because the toggle may bring a new value to
                // show while it still runs; show replaces m_questions, and `q` and `a` would then
                // refer to elements that are gone.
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
    // m_valid is checked here as well as being a property, so a call made while the answers do not
    // allow a session has no effect.
    if (module() == nullptr || !m_valid) {
        return;
    }
    ++m_listGeneration;
    emit listGenerationChanged();
    state::Container &container = module()->container();
    // Both are reset before the push, so the loading page does not open on a template chosen
    // earlier or on the fetch that belonged to it.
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
            // m_valid starts as false, so a first value of false emits nothing; the signal comes
            // only with a real change.
            if (valid != m_valid) {
                m_valid = valid;
                emit validChanged();
            }
        },
        true);
}

void SessionBuilderModel::retranslate() {
    // The questions are kept in m_questions as they came, so the translated texts can be made
    // again from them without asking the provider.
    m_questionRows = questionRows(m_questions);
    emit changed();
}

void SessionBuilderModel::show(const state::AsyncValue<QList<WorkoutQuestion>> &value) {
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    if (m_status == PageStatus::Data) {
        m_questions = value.value();
    } else {
        // With the list cleared, the tiles disappear and a late tap finds no question in
        // toggleAnswer.
        m_questions.clear();
    }
    m_questionRows = questionRows(m_questions);
    emit changed();
}

} // namespace kinu

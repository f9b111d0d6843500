/*
 * Turns the fetched workout into the texts and block rows that the overview page binds to.
 * attached() sets up two subscriptions, one for the workout and one for the exercise count; each
 * stores its value and emits changed, after which the page reads the getters again. Without a
 * workout the getters give empty strings, except exercisesText, which depends on the count alone.
 */
#include "features/workout/presentation/workout_wrenly/wrenly_session_overview_model.h"

#include "companion/module_handle.h"
#include "features/workout/presentation/workout_wrenly/total_workout_exercises_count.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "persistence/usage_data_manager.h"
#include "utils/extensions/string_extension.h"
#include "utils/helpers/list_text.h"

#include <QtCore/QCoreApplication>

namespace kinu {

using namespace workout;

QString SessionOverviewModel::areaOfBody() const {
    return m_workout ? m_workout->workoutTemplateBody.workoutAreaOfBody : QString();
}

QString SessionOverviewModel::name() const {
    return m_workout ? toTitleCase(m_workout->workoutTemplateBody.workoutName) : QString();
}

// The text is translated on every read and not stored, so the changed signal from retranslate() is
// enough to show it in a new language. %L1 formats the number by the default locale.
QString SessionOverviewModel::durationText() const {
    return m_workout ? QCoreApplication::translate("WorkoutOverview", "%L1 minutes")
                           .arg(m_workout->workoutTemplateBody.workoutDuration)
                     : QString();
}

QString SessionOverviewModel::exercisesText() const {
    // Needs no workout: the count starts at 0 and has its own subscription, so this reads "0
    // exercises" until one is loaded.
    return QCoreApplication::translate("WorkoutOverview", "%L1 exercises").arg(m_exerciseCount);
}

QString SessionOverviewModel::modality() const {
    return m_workout ? m_workout->workoutTemplateBody.workoutModality : QString();
}

QString SessionOverviewModel::equipmentText() const {
    if (!m_workout) {
        return {};
    }
    const QStringList &labels = m_workout->workoutTemplateBody.requiredEquipmentLabels;
    // A workout that needs no equipment says so, while a missing workout gives an empty text.
    return labels.isEmpty() ? QCoreApplication::translate("WorkoutOverview", "None")
                            : addBreakLinesToList(labels);
}

QString SessionOverviewModel::description() const {
    return m_workout ? m_workout->workoutTemplateBody.workoutDescription : QString();
}

void SessionOverviewModel::getStarted() {
    if (module() == nullptr) {
        return;
    }
    module()->container().read(usageDataManagerProvider.notifier()).incrementWorkoutsStarted();
    module()->navigator()->push(Routes::sessionScreenRoute());
}

void SessionOverviewModel::attached(ModuleHandle &module) {
    m_workoutSubscription = module.container().listen(
        wrenlySessionLoadingControllerProvider,
        [this](const auto *, const state::AsyncValue<Workout> &value) {
            const Workout *workout = value.valueOrNull();
            // The workout is copied, so the getters read the model's own value and do not reach
            // into the container's state.
            m_workout = workout != nullptr ? std::optional<Workout>(*workout) : std::nullopt;
            // The rows are set before changed is emitted, so a page reacting to the signal finds
            // blocks that match the new texts.
            m_blocks.setBlocks(m_workout ? m_workout->workoutTemplateBody.workoutBlocks
                                         : QList<WorkoutBlock>{});
            emit changed();
        },
        true);
    m_countSubscription = module.container().listen(
        totalWorkoutExercisesCountProvider,
        [this](const qint64 *, const qint64 &count) {
            m_exerciseCount = count;
            emit changed();
        },
        true);
}

} // namespace kinu

/*
 * Feeds the sessions page from workoutPregeneratedControllerProvider. attached subscribes, and
 * each value passes through show, which derives the status and layout, fills the three row models
 * and emits changed once, after all of them are up to date. A language change sends the current
 * value through show again. A tap goes the other way: chooseWorkout stores the id, drops the held
 * fetch and only then opens the loading page.
 */
#include "features/workout/presentation/workout_pregenerated/sessions_page_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/workout/presentation/workout_pregenerated/workout_pregenerated_controller.h"
#include "features/workout/presentation/workout_wrenly/selected_workout_id.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "utils/extensions/id_text.h"

namespace kinu {

using namespace workout;

QString SessionsPageModel::layoutOf(const WorkoutPregeneratedState &state) {
    if (state.recommendedWorkouts.isEmpty() && state.categoriesWithWorkouts.isEmpty() &&
        state.workouts.isEmpty()) {
        return QStringLiteral("empty");
    }
    // Recommended sessions do not decide between the two: with `workouts` filled the layout is
    // "grid" whether or not there are any, and recommended sessions alone give "categories".
    return state.workouts.isEmpty() ? QStringLiteral("categories") : QStringLiteral("grid");
}

void SessionsPageModel::chooseWorkout(const QString &templateId) {
    // A text that does not read as an id, or a tap while no module is attached, changes nothing
    // and opens no page.
    const std::optional<qint64> id = idFromText(templateId);
    if (module() == nullptr || !id) {
        return;
    }
    state::Container &container = module()->container();
    container.read(selectedWorkoutIdProvider.notifier()).set(*id);
    // A fetch still held from before (the same template chosen again) starts
    // anew, so the loading page sees the new workout arrive.
    container.invalidate(wrenlySessionLoadingControllerProvider);
    module()->navigator()->push(Routes::sessionLoadingRoute());
}

void SessionsPageModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        workoutPregeneratedControllerProvider,
        [this](const auto *, const auto &value) { show(value); }, true);
}

void SessionsPageModel::retranslate() {
    // The rows' texts of the module's own ("20 min") are made anew.
    show(module()->container().read(workoutPregeneratedControllerProvider));
}

void SessionsPageModel::show(const state::AsyncValue<WorkoutPregeneratedState> &value) {
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    const bool shown = m_status == PageStatus::Data;
    const WorkoutPregeneratedState none;
    // Outside the Data status the empty state stands in, so value() is not asked for data that may
    // not be there and all three lists are emptied below.
    const WorkoutPregeneratedState &data = shown ? value.value() : none;
    m_layout = shown ? layoutOf(data) : QString();
    m_recommended.setTemplates(data.recommendedWorkouts);
    m_categories.setCategories(data.categoriesWithWorkouts);
    m_workouts.setTemplates(data.workouts);
    emit changed();
}

} // namespace kinu

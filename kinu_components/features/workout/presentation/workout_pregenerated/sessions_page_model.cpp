#include "features/workout/presentation/workout_pregenerated/sessions_page_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/workout/presentation/workout_pregenerated/workout_pregenerated_controller.h"
#include "features/workout/presentation/workout_wrenly/selected_workout_id.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "utils/extensions/id_text.h"

#include <QtCore/QVariantMap>

namespace kinu {

using namespace workout;

QString SessionsPageModel::layoutOf(const WorkoutPregeneratedState &state) {
    if (state.recommendedWorkouts.isEmpty() && state.categoriesWithWorkouts.isEmpty() &&
        state.workouts.isEmpty()) {
        return QStringLiteral("empty");
    }
    return state.workouts.isEmpty() ? QStringLiteral("categories") : QStringLiteral("grid");
}

QVariantList SessionsPageModel::rows(const QList<WorkoutTemplate> &templates) {
    QVariantList out;
    for (const WorkoutTemplate &t : templates) {
        out.push_back(QVariantMap{
            {QStringLiteral("id"), idText(t.id)},
            {QStringLiteral("name"), t.name},
            {QStringLiteral("image"), t.linkToImage},
            {QStringLiteral("durationText"), QString::number(t.duration) + QStringLiteral(" min")},
            {QStringLiteral("description"), t.description}});
    }
    return out;
}

void SessionsPageModel::chooseWorkout(const QString &templateId) {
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

void SessionsPageModel::show(const state::AsyncValue<WorkoutPregeneratedState> &value) {
    m_recommended.clear();
    m_categories.clear();
    m_workouts.clear();
    m_layout.clear();
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    if (m_status == PageStatus::Data) {
        const WorkoutPregeneratedState &data = value.value();
        m_layout = layoutOf(data);
        m_recommended = rows(data.recommendedWorkouts);
        for (const WorkoutCategory &category : data.categoriesWithWorkouts) {
            m_categories.push_back(
                QVariantMap{{QStringLiteral("name"), category.name},
                            {QStringLiteral("workouts"), rows(category.workoutTemplates)}});
        }
        m_workouts = rows(data.workouts);
    }
    emit changed();
}

} // namespace kinu

/*
 * Gathers the builder's answers and the user id into one query, waits, and then asks the
 * repository for a workout. The answers have to be copied into the query before the wait, since
 * the builder's provider is invalidated after it. Which repository call follows depends on whether
 * a template id was selected when build() began.
 */
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"

#include "features/workout/data/workout_repository.h"
#include "features/workout/presentation/workout_wrenly/selected_workout_id.h"
#include "features/workout/presentation/workout_wrenly/valid_workout_wrenly_provider.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_input_controller.h"
#include "kinu_media/clock_delay.h"
#include "kinu_media/media_providers.h"
#include "persistence/module_keys_manager.h"

namespace kinu::workout {

QCoro::Task<Workout> WrenlySessionLoadingController::build() {
    const state::Ref ref = this->ref();
    const std::optional<qint64> templateId = ref.watch(selectedWorkoutIdProvider);
    // The builder's answers, when the builder is there; a builder that is not
    // (the sessions page chose a template) is not made just to be asked.
    QueryParameters query;
    QueryParameters equipment;
    if (ref.exists(wrenlySessionInputControllerProvider)) {
        const WrenlySessionInputController &input =
            ref.read(wrenlySessionInputControllerProvider.notifier());
        query = input.selected();
        equipment = input.selectedEquipment();
    }
    const QString userId = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
    if (!query.contains(QStringLiteral("user_id"))) {
        query.insert(QStringLiteral("user_id"), userId);
    }
    for (const auto &[key, value] : equipment) {
        query.insert(key, value);
    }
    const std::shared_ptr<IWorkoutRepository> repository = ref.watch(workoutRepositoryProvider);

    co_await media::clockDelay(ref.read(clockProvider), kWait);
    // The provider can be disposed of during the wait; throwing here keeps a dropped fetch from
    // clearing the builder's answers and sending a request.
    if (!ref.mounted()) {
        throw state::DisposedError("the workout fetch was dropped during its wait");
    }
    // This comes before the request, so the answers are gone even if the fetch then fails.
    ref.invalidate(wrenlySessionInputControllerProvider);
    ref.invalidate(validWorkoutWrenlyProvider);
    // Only this branch uses the query; a chosen template is fetched by user id and template id
    // alone.
    if (!templateId) {
        co_return co_await repository->getWorkoutFromAttributes(std::move(query));
    }
    co_return co_await repository->getWorkout(userId, *templateId);
}

} // namespace kinu::workout

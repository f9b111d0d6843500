/*
 * Builds the sessions page's state from the host's keys and two repository requests. build watches
 * the categories, the user id and the repository before its first wait, then fetches the
 * recommended templates and the full list in turn. Without categories the full list goes into
 * `workouts`; otherwise categoriesWithWorkouts spreads it over the categories by tag.
 */
#include "features/workout/presentation/workout_pregenerated/workout_pregenerated_controller.h"

#include "features/workout/data/workout_repository.h"
#include "persistence/module_keys_manager.h"
#include "utils/helpers/list_text.h"

namespace kinu::workout {

namespace {

// The host's "workout_categories", each read with the category reader, in
// the host's order; a category that does not read fails the page.
QList<WorkoutCategory> readCategories(const std::optional<boost::json::array> &json) {
    QList<WorkoutCategory> categories;
    // An absent array and an empty one both give an empty list, which build takes to mean that the
    // host defined no category.
    if (!json) {
        return categories;
    }
    const json::Path path(QStringLiteral("workout_categories"));
    for (std::size_t i = 0; i < json->size(); ++i) {
        categories.push_back(WorkoutCategory::fromJson((*json)[i], path.index(i)));
    }
    return categories;
}

} // namespace

QList<WorkoutCategory>
WorkoutPregeneratedController::categoriesWithWorkouts(const QList<WorkoutCategory> &categories,
                                                      const QList<WorkoutTemplate> &templates) {
    QList<WorkoutCategory> kept;
    for (const WorkoutCategory &category : categories) {
        QList<WorkoutTemplate> matched;
        for (const WorkoutTemplate &workoutTemplate : templates) {
            // A template joins each category it shares a tag with, so one tagged "a" and "b"
            // appears both under a category tagged "a" and under another tagged "b".
            if (elementsAppearInBothList(workoutTemplate.tags, category.tags)) {
                matched.push_back(workoutTemplate);
            }
        }
        if (!matched.isEmpty()) {
            kept.push_back(category.copyWith({.workoutTemplates = matched}));
        }
    }
    return kept;
}

QCoro::Task<WorkoutPregeneratedState> WorkoutPregeneratedController::build() {
    const state::Ref ref = this->ref();
    const QList<WorkoutCategory> categories =
        readCategories(ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::workoutCategories)));
    const QString userId = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
    const std::shared_ptr<IWorkoutRepository> repository = ref.watch(workoutRepositoryProvider);

    QList<WorkoutTemplate> recommended =
        co_await repository->getPregeneratedWorkouts(userId, QStringLiteral("recommended"));
    // The provider is AutoDispose, so it may be gone once the wait ends; throwing here keeps the
    // second request from being sent for a page that is no longer there.
    if (!ref.mounted()) {
        throw state::DisposedError("the sessions were dropped while the recommended ones loaded");
    }
    QList<WorkoutTemplate> all = co_await repository->getPregeneratedWorkouts(userId);

    WorkoutPregeneratedState result{.recommendedWorkouts = std::move(recommended)};
    // The test is on the categories the host gave, not on those that found a template. If none
    // matches, both lists stay empty and the full list is not used instead; the page then takes
    // the "categories" layout when there are recommended sessions, and "empty" when there are
    // none.
    if (categories.isEmpty()) {
        result.workouts = std::move(all);
    } else {
        result.categoriesWithWorkouts = categoriesWithWorkouts(categories, all);
    }
    co_return result;
}

} // namespace kinu::workout

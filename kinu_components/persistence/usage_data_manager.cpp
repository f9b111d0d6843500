/*
 * Raises one usage counter per call: the current state is copied with that counter one higher and
 * the copy goes to setState, so a count of 2 becomes 3 and the state is replaced, not edited in
 * place.
 */
#include "persistence/usage_data_manager.h"

namespace kinu {

void UsageDataManager::incrementAssessmentsStarted() {
    setState(state().copyWith({.assessmentsStarted = state().assessmentsStarted + 1}));
}

void UsageDataManager::incrementAssessmentsSubmitted() {
    setState(state().copyWith({.assessmentsSubmitted = state().assessmentsSubmitted + 1}));
}

void UsageDataManager::incrementWorkoutsStarted() {
    setState(state().copyWith({.workoutsStarted = state().workoutsStarted + 1}));
}

void UsageDataManager::incrementWorkoutsCompleted() {
    setState(state().copyWith({.workoutsCompleted = state().workoutsCompleted + 1}));
}

} // namespace kinu

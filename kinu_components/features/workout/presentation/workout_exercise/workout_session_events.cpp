/*
 * Maps the next and back actions to controller operations according to the screen now shown. Going
 * forward, a phase leads to the coming-up pause, that to the exercise, and the exercise to the
 * following move or, after the last, to completion. The state is visited with one lambda per
 * alternative, so a new kind of state without a handler does not compile.
 */
#include "features/workout/presentation/workout_exercise/workout_session_events.h"

#include "features/workout/presentation/workout_exercise/workout_session_controller.h"

namespace kinu::workout {

namespace {
template <class... F> struct Overloaded : F... { using F::operator()...; };
// clang 16 deduces the arguments of an aggregate template only through a guide.
template <class... F> Overloaded(F...) -> Overloaded<F...>;
} // namespace

void sessionNext(WorkoutSessionController &controller) {
    // current() returns a copy that lives until the visit ends, so `shown` stays valid while the
    // called operation replaces the controller's state.
    std::visit(Overloaded{
                   [&](const ShowPhase &) { controller.showComingUp(); },
                   [&](const ComingUp &) { controller.showExercise(); },
                   [&](const ShowExercise &shown) {
                       if (shown.movesToGo > 0) {
                           controller.setNextExercise();
                       } else {
                           controller.showSuccess();
                       }
                   },
                   [](const SessionComplete &) {},
               },
               controller.current());
}

bool sessionBack(WorkoutSessionController &controller) {
    return std::visit(Overloaded{
                          [&](const ShowPhase &shown) {
                              // Block 1, or the opening phase of a workout
                              // whose first block is empty: nothing before.
                              if (shown.currentBlock == 1 || controller.currentIndex == 0) {
                                  // A workout without moves ends here too, since its index stays
                                  // 0.
                                  return true;
                              }
                              controller.setPreviousExercise();
                              return false;
                          },
                          [&](const ComingUp &shown) {
                              // On move 1 there is no earlier exercise, so back reopens its phase
                              // screen; on move 4 it goes to exercise 3 instead.
                              if (shown.currentNumberExercise == 1) {
                                  controller.showPhase();
                              } else {
                                  controller.setPreviousExercise();
                              }
                              return false;
                          },
                          [&](const ShowExercise &shown) {
                              if (shown.currentNumberExercise > 1) {
                                  controller.setPreviousExercise();
                              }
                              return false;
                          },
                          [](const SessionComplete &) { return false; },
                      },
                      controller.current());
}

} // namespace kinu::workout

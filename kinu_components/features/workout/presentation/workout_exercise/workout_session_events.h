#pragma once

namespace kinu::workout {

class WorkoutSessionController;

// What the session screens do with "next" (the end of a count-down or of a
// move, or the next button) and "back", for the screen the controller shows.
// Both read the controller's state once and call one of its operations.

void sessionNext(WorkoutSessionController &controller);

// Back on the phase screen, back on the coming-up screen, or the previous
// move asked for on the exercise screen (nothing on move 1). True when the
// session page is to close instead: back on the phase screen of block 1.
[[nodiscard]] bool sessionBack(WorkoutSessionController &controller);

} // namespace kinu::workout

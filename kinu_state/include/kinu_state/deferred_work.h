#pragma once

#include <functional>

class QObject;

namespace kinu::state {

// What the module leaves for a later event-loop turn: resuming the coroutines that waited for
// something now settled (a download, a video, a clock's moment, a host's answer), and deleting
// the objects it let go of (a released video controller, a finished download). Everything goes
// through here so that it can also be done at once: the module calls finishDeferredWork() as it
// goes, after ending its requests and downloads and releasing its videos, so that what waited
// for them unwinds and is freed then, not on a turn that may never come (the process may end
// first). Everything runs on the application's thread.

// Runs `work` on a later turn (a queued call), or within finishDeferredWork().
void runLater(std::function<void()> work);

// Deletes `object` on a later turn (deleteLater), or within finishDeferredWork().
void deleteLater(QObject *object);

// Does now whatever runLater() and deleteLater() left, and whatever that work leaves in turn.
void finishDeferredWork();

} // namespace kinu::state

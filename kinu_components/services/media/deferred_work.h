#pragma once

#include <functional>

class QObject;

namespace kinu::media {

// What the media layer leaves for a later event-loop turn: resuming the coroutines that waited
// for a download or a video (Completion), and deleting the objects it let go of (a released
// video controller, a finished download). Everything goes through here so that it can also be
// done at once: the module calls finishDeferredWork() as it goes, after ending its downloads
// and releasing its videos, so that what waited for them unwinds and is freed then, not on a
// turn that may never come (the process may end first). Requests in flight are ended the same
// way (http::abandonRequests). Everything runs on the application's thread.

// Runs `work` on a later turn (a queued call), or within finishDeferredWork().
void runLater(std::function<void()> work);

// Deletes `object` on a later turn (deleteLater), or within finishDeferredWork().
void deleteLater(QObject *object);

// Does now whatever runLater() and deleteLater() left, and whatever that work leaves in turn.
void finishDeferredWork();

} // namespace kinu::media

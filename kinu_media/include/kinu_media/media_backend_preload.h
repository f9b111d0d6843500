#pragma once

#include <functional>

class QObject;

namespace kinu::media {

// Loads the media backend (Qt's FFmpeg plugin, with the list of the codecs it builds as it
// loads) on a thread of its own, once per process. The first video of a process would
// otherwise load it on the UI thread, inside the first VideoOutput made (for its video sink):
// some 30 ms of frames held. Qt 6.4 guards the backend's instance with a lock, so a view made
// while the load runs waits for it and never loads a second one. Called where the application
// is prepared; later calls do nothing. The load is waited for when the application ends.
void preloadMediaBackend();

// Calls `loaded` on the UI thread once the load preloadMediaBackend started has ended (on the
// next event-loop turn when it has already), starting the load if nothing has yet. Nothing is
// called once `context` is gone. Called on the UI thread.
void afterMediaBackendLoaded(QObject *context, std::function<void()> loaded);

} // namespace kinu::media

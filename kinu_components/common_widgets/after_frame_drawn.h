#pragma once

#include <functional>

class QObject;
class QQuickWindow;

namespace kinu {

// Calls `then` once, on `context`'s thread, after `window` has drawn its next frame and behind
// what that frame queued (input, a host's own reaction to the frame), so that work deferred
// past a first frame is on the way to neither. Asks the window for that frame. Nothing is called
// when `context` goes first.
void afterFrameDrawn(QQuickWindow *window, QObject *context, std::function<void()> then);

} // namespace kinu

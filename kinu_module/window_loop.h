#pragma once

#include <functional>

class QQmlApplicationEngine;
class QQuickWindow;

namespace kinu {

// The end of a desktop start, shared by the desktop module and the component gallery: the
// window the engine has loaded is handed to `shown`, watched as the environment asks
// (FirstFrameProbe) and served by the event loop until it quits. Returns the loop's status,
// or 1 when the engine loaded no window.
int runWindow(QQmlApplicationEngine &engine, const std::function<void(QQuickWindow *)> &shown = {});

} // namespace kinu

#pragma once

#include <QtCore/QStringList>

#include <atomic>
#include <thread>

namespace kinu {

// The QML modules behind the controls every page is built on (the navigation stack, pages,
// buttons), which the QML loader would otherwise load as plugins while the first page compiles.
QStringList firstPageQmlModules();

// Loads, on a worker thread, what the window's first frame needs and the slowest step of a
// desktop start brings in: first the plugin libraries of `firstPageQmlModules`, then the graphics
// driver, by asking the toolkit whether OpenGL may run on other threads (its answer comes from a
// probe context, which loads and sets up the driver; the window's scene graph asks the same and
// then finds the answer cached). A software driver takes tens of milliseconds to load, as long as
// the rest of the start together, and while the dynamic loader maps it no other thread can load a
// library or start a thread. So the plugins go first, and the driver waits until the main thread
// has started the threads it needs (`allowDriver`); meanwhile the main thread registers the fonts
// and builds the first page. Does nothing when the scene graph does not draw with OpenGL.
class GraphicsWarmUp {
public:
    GraphicsWarmUp();
    ~GraphicsWarmUp();

    GraphicsWarmUp(const GraphicsWarmUp &) = delete;
    GraphicsWarmUp &operator=(const GraphicsWarmUp &) = delete;

    // Lets the worker go on from the plugins to the driver. Calling it again does nothing.
    void allowDriver();

    // Waits for the worker (allowing the driver first). Call before the first window is made:
    // the window asks the toolkit's question itself, which must not run on two threads at once.
    void finish();

private:
    std::atomic<bool> m_driverAllowed{false};
    // Joined on destruction at the latest, before the application it uses goes.
    std::jthread m_worker;
};

// Loads the plugin library each of `uris` names in its qmldir (under the toolkit's QML import
// folder) as the QML loader does, so that the loader finds it loaded. Returns how many loaded;
// a module that is not installed or has no plugin is skipped.
int preloadQmlPlugins(const QStringList &uris);

} // namespace kinu

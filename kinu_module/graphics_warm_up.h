#pragma once

#include <thread>

namespace kinu {

// Loads the graphics driver on a worker thread while the main thread registers the fonts and
// compiles the first page: making the window's first OpenGL context (which the scene graph
// does on the main thread when the window is made) then finds the driver loaded. A software
// driver takes tens of milliseconds to load, as long as the rest of the start together.
// Does nothing when the scene graph does not draw with OpenGL.
class GraphicsWarmUp {
public:
    GraphicsWarmUp();

private:
    // Joined on destruction, before the application it uses goes.
    std::jthread m_worker;
};

} // namespace kinu

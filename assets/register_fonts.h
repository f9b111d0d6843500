#pragma once

namespace kinu {

// Adds the module's own font files (the "Volte" family, every weight from 100 to 900)
// from the resource system to the application's font database. Needs a
// QGuiApplication. Returns how many font files were loaded; calling it again loads
// nothing new and returns the same count.
int registerModuleFonts();

} // namespace kinu

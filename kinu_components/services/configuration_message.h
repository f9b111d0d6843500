#pragma once

#include "persistence/models/module_keys.h"

#include <stdexcept>
#include <string_view>

namespace kinu {

// A configuration message that cannot be applied: not JSON, not an object, or
// a key of the wrong JSON type. The text names the key, never its value.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the host's configuration JSON into the update of the keys: "apiKey",
// "userId", "workout_categories", the theme maps, "colorScheme" and
// "textScale" are always replaced (their absence resets them); every other
// absent key is left out of the update.
ModuleKeys::Patch parseConfiguration(std::string_view json);

// Reads a restyling message ("updateTheme"): the configuration's theme keys
// alone ("primaryColor", "isAppBarTransparent", "fontFamily", "colorScheme",
// "textScale" and "theme" with "text_styles" and "colors"), with the same types. Nothing else is
// part of the update, and a theme map that is absent keeps its value.
ModuleKeys::Patch parseThemeUpdate(std::string_view json);

} // namespace kinu

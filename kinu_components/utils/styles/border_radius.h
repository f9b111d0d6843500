#pragma once

namespace kinu {

// Circular corner radii used throughout the module, in logical pixels.
inline constexpr int kSmallBorderRadiusCircular = 10;
inline constexpr int kMediumBorderRadiusCircular = 20;
inline constexpr int kBigBorderRadiusCircular = 50;

} // namespace kinu

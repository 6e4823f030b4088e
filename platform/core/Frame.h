#pragma once

namespace glimmer {

/// The game advances in whole frames of this length, on any display.
inline constexpr double kFrameSeconds = 1.0 / 60;

/// Whether `elapsed` has come to `goal`. Forgives rounding, so that sixty frames are one second.
constexpr bool reached(double elapsed, double goal) { return elapsed + 1e-5 >= goal; }

}  // namespace glimmer

#include "platform/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace glimmer {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Gives a swing of a tenth of the way.
constexpr float kBackSwing = 1.70158f;

}  // namespace

float backIn(float t) { return t * t * ((kBackSwing + 1) * t - kBackSwing); }

float backOut(float t) { return 1 - backIn(1 - t); }

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }

float sineOut(float t) { return std::sin(t * kPi / 2); }

float sineInOut(float t) { return (1 - std::cos(t * kPi)) / 2; }

float elasticOut(float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t); }

}  // namespace glimmer

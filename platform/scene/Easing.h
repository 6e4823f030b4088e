#pragma once

namespace glimmer {

/// Maps the fraction of the time that has passed to the fraction of the way that is done.
using Easing = float (*)(float);

float backIn(float t);
float backOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
/// Springs past the end and settles, with a period of the whole duration.
float elasticOut(float t);

}  // namespace glimmer

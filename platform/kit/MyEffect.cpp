/*
 * Wobbles a node by widening it while flattening it, then the reverse, ever more weakly.
 */
#include "platform/kit/MyEffect.h"

#include "platform/scene/Actions.h"

namespace glimmer {

ActionId MyEffect::ShakingJelly(Node& node, float stepSeconds, float delaySeconds) {
  // Heights are relative to `kTrueScaleY`, the resting height in `kJellyEnd`.
  const auto step = [=](float width, float height) { return scaleTo(stepSeconds, {width, height * kTrueScaleY}); };
  return node.run(sequence(delay(delaySeconds), step(1.15f, 0.9f), step(0.9f, 1.15f), step(1.08f, 0.95f),
                           step(0.96f, 1.05f), scaleTo(stepSeconds, kJellyEnd)));
}

}  // namespace glimmer

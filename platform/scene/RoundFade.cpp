/*
 * Draws a full-screen curtain by scaling one picture about its centre. The elapsed time alone
 * decides the scale, so `advanceOneFrame` has to be called once for each frame.
 */
#include "platform/scene/RoundFade.h"

#include <cmath>

#include "platform/core/Frame.h"
#include "platform/graphics/TextureCache.h"

namespace glimmer {

namespace {

constexpr float kOpenScale = 17;

}  // namespace

RoundFade::RoundFade(float seconds) : picture_(textures().get("RoundFade.png")), duration_(seconds) {}

void RoundFade::advanceOneFrame() { elapsed_ += kFrameSeconds; }

bool RoundFade::pastMidway() const { return reached(elapsed_, duration_ / 2); }

bool RoundFade::finished() const { return reached(elapsed_, duration_); }

void RoundFade::draw(Renderer& renderer) const {
  if (!picture_) return;
  // Falls from 1 to 0 at half time and rises to 1 again: with a duration of 2, 0.5 seconds give
  // 0.5 and so a scale of 9.
  const auto openness = static_cast<float>(std::abs(2 * elapsed_ / duration_ - 1));
  const Vec2 scale = std::lerp(1.0f, kOpenScale, openness) * Vec2(1, kTrueScaleY);
  // The picture's plain border repeats outward, so it covers the screen at any scale.
  const Rect part = Rect::around(picture_->size() / 2.0f, kDesignSize / scale);
  renderer.draw(*picture_, part, {{0, 0}, kDesignSize}, Transform(1), {});
}

}  // namespace glimmer

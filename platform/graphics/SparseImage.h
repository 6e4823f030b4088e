#pragma once

#include "platform/graphics/Image.h"

namespace glimmer {

/// Pixels without bounds, transparent until they are set. Only a rectangle round the painted ones takes memory.
class SparseImage {
 public:
  Rgba at(PixelSize point) const { return keeps(point) ? kept_.at(point.x - corner_.x, point.y - corner_.y) : Rgba{}; }

  void set(PixelSize point, Rgba colour) {
    if (colour != Rgba{} && !(keeps(point - kMargin) && keeps(point + kMargin))) growRound(point);
    if (keeps(point)) kept_.at(point.x - corner_.x, point.y - corner_.y) = colour;
  }

  /// Holds every painted pixel, with a transparent margin. Its first pixel is the one at `corner`.
  const Image& kept() const { return kept_; }
  PixelSize corner() const { return corner_; }

 private:
  /// Room for filtering to fade into.
  static constexpr int kMargin = 2;

  bool keeps(PixelSize point) const {
    const PixelSize inner = point - corner_;
    return inner.x >= 0 && inner.y >= 0 && inner.x < kept_.width() && inner.y < kept_.height();
  }
  void growRound(PixelSize point);

  Image kept_;
  PixelSize corner_{0, 0};
};

}  // namespace glimmer

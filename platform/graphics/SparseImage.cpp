#include "platform/graphics/SparseImage.h"

#include <algorithm>
#include <utility>

namespace glimmer {

namespace {

/// Growing copies all pixels, so it takes in more than is needed now.
constexpr float kGrowth = 24;

}  // namespace

void SparseImage::growRound(PixelSize point) {
  const Rect area = Rect{corner_, kept_.size()}.united(Rect::around(point, Vec2(2 * kGrowth)));
  const PixelSize shift = corner_ - PixelSize(area.origin);
  Image grown(area.size);
  for (int y = 0; y < kept_.height(); ++y) std::ranges::copy(kept_.row(y), &grown.at(shift.x, shift.y + y));
  kept_ = std::move(grown);
  corner_ = area.origin;
}

}  // namespace glimmer

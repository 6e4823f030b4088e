#pragma once

#include <memory>

#include "common/Makeup.h"
#include "painting/Brush.h"
#include "platform/kit/MutableTexture.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// One makeup layer: shows the layer's shared canvas, and keeps the two alike through every change.
/// The rows of every SparseImage here are the canvas's, counting up.
class MakeupSheet : public Sprite {
 public:
  /// Shows the canvas as it was left.
  MakeupSheet(MakeupLayer layer, Vec2 basePosition);

  /// The picture as it would lie on the canvas, centred on the base position.
  SparseImage laidOut(const std::string& picture) const;
  const SparseImage& pixels() const { return texture_->pixels(); }

  /// Drops all paint. Lips, lashes and brows remember `base` for `clear`, whether or not it is shown now.
  void startAfresh(const SparseImage& base, bool showBase);
  void clear();

  void setStrokeOffset(Vec2 offset) { strokeOffset_ = offset; }
  /// Copies `source` under the brush, from one point up to but not including the other.
  void stroke(Vec2 from, Vec2 to, const Brush& brush, const SparseImage& source);

  /// The canvas as a picture, top row first.
  Image toImage() const;

 private:
  void wipe();
  void stamp(Vec2 origin, const Brush& brush, const SparseImage& source);
  void paintPixel(int x, int y, Rgba colour);

  MakeupCanvas& canvas_;
  /// Null for a layer that clears to nothing.
  MakeupCanvas* creationCanvas_;
  Vec2 basePosition_;
  Vec2 strokeOffset_{0, 0};
  std::shared_ptr<MutableTexture> texture_;
};

}  // namespace glimmer

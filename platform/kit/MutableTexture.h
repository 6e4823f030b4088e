#pragma once

#include "platform/graphics/SparseImage.h"
#include "platform/graphics/Texture.h"

namespace glimmer {

/// A texture with a copy of its pixels that can be edited. Points are columns and rows, row 0 being the first.
/// Only the part that has been painted costs memory and drawing time.
class MutableTexture : public Texture {
 public:
  /// Transparent throughout.
  explicit MutableTexture(PixelSize size) : Texture(size, NothingStored{}) {}

  /// Transparent black outside the picture.
  Rgba pixelAt(Vec2 point) const { return holds(point) ? pixels_.at(point) : Rgba{}; }
  const SparseImage& pixels() const { return pixels_; }

  /// Changes the copy only; refuses a point outside the picture.
  bool setPixelAt(Vec2 point, Rgba colour) {
    if (!holds(point)) return false;
    pixels_.set(point, colour);
    return true;
  }

  /// Makes the edits show.
  void apply() { store(pixels_.kept(), pixels_.corner()); }

 private:
  bool holds(Vec2 point) const { return point.x >= 0 && point.y >= 0 && point.x < size().x && point.y < size().y; }

  SparseImage pixels_;
};

}  // namespace glimmer

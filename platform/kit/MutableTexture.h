#pragma once

#include "platform/graphics/Texture.h"

namespace glimmer {

/// A texture with a copy of its pixels that can be edited. Points are columns and rows, row 0 being the first.
class MutableTexture : public Texture {
 public:
  explicit MutableTexture(Image pixels);

  /// Transparent black outside the picture.
  Rgba pixelAt(Vec2 point) const { return holds(point) ? pixels_.at(column(point), row(point)) : Rgba{}; }

  /// Changes the copy only; refuses a point outside the picture.
  bool setPixelAt(Vec2 point, Rgba colour) {
    if (!holds(point)) return false;
    pixels_.at(column(point), row(point)) = colour;
    if (colour != Rgba{} && !painted_.contains(point)) painted_ = painted_.united({point, {1, 1}});
    return true;
  }

  /// Makes the edits show.
  void apply();

 private:
  static int column(Vec2 point) { return static_cast<int>(point.x); }
  static int row(Vec2 point) { return static_cast<int>(point.y); }
  bool holds(Vec2 point) const { return point.x >= 0 && point.y >= 0 && point.x < size().x && point.y < size().y; }

  Image pixels_;
  Rect painted_;
};

}  // namespace glimmer

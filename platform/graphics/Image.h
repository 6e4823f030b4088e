#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Geometry.h"

namespace glimmer {

/// A colour, premultiplied by its alpha like every colour in the program.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
};

using PixelSize = glm::ivec2;

/// Pixels in memory; row 0 is the top.
class Image {
 public:
  Image() = default;
  /// Transparent throughout.
  explicit Image(PixelSize size) : size_(size), pixels_(static_cast<size_t>(size.x) * size.y) {}

  PixelSize size() const { return size_; }
  int width() const { return size_.x; }
  int height() const { return size_.y; }

  Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
  const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }
  std::span<const Rgba> row(int y) const { return pixels().subspan(index(0, y), size_.x); }
  std::span<Rgba> pixels() { return pixels_; }
  std::span<const Rgba> pixels() const { return pixels_; }

  /// The smallest rectangle outside which all is transparent, in columns and rows.
  Rect paintedArea() const;
  bool opaque() const;
  /// The colour of all its pixels, if they have only one.
  std::optional<Rgba> soleColour() const;

  bool operator==(const Image&) const = default;

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * size_.x + x; }

  PixelSize size_{0, 0};
  std::vector<Rgba> pixels_;
};

}  // namespace glimmer

#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace glimmer {

/// A point, a size or a pair of scales. In the scene graph y counts up.
using Vec2 = glm::vec2;

/// An affine map of the plane.
using Transform = glm::mat3;

/// The design area: every window shows exactly these points, whatever its size.
inline constexpr Vec2 kDesignSize{768, 1024};
inline constexpr Vec2 kDesignCentre{384, 512};

/// The design area is stretched over a 3:5 view, where this vertical scale gives true proportions.
inline constexpr float kTrueScaleY = 0.8f;

/// Where a node waits, far outside the view, while it is not in use.
inline constexpr Vec2 kParked{100000, 100000};

/// An axis-aligned rectangle. A negative size is taken as it stands, not normalised.
struct Rect {
  Vec2 origin{};
  Vec2 size{};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, size}; }

  Vec2 farCorner() const { return origin + size; }
  bool empty() const { return size.x == 0 || size.y == 0; }

  /// Edges count as inside; an empty rectangle holds and meets nothing.
  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;

  /// The smallest rectangle that holds both.
  Rect united(const Rect& other) const;
};

/// Scales, then turns clockwise by `degrees`, then moves to `position`.
Transform placement(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

Vec2 transformed(const Transform& transform, Vec2 point);

/// The smallest axis-aligned rectangle that holds the transformed one.
Rect transformed(const Transform& transform, const Rect& rect);

}  // namespace glimmer

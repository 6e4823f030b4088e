/*
 * Tests, joins and bounds rectangles, and builds and applies the affine maps that place them. A
 * point is multiplied with a third coordinate of 1, so that the matrix's last column moves it.
 */
#include "platform/core/Geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace glimmer {

bool Rect::contains(Vec2 point) const {
  const Vec2 end = farCorner();
  return !empty() && point.x >= origin.x && point.x <= end.x && point.y >= origin.y && point.y <= end.y;
}

bool Rect::intersects(const Rect& other) const {
  const Vec2 end = farCorner();
  const Vec2 otherEnd = other.farCorner();
  return !empty() && !other.empty() && end.x >= other.origin.x && otherEnd.x >= origin.x && end.y >= other.origin.y &&
         otherEnd.y >= origin.y;
}

Rect Rect::united(const Rect& other) const {
  // An empty rectangle adds nothing, so a default one can start a running union without pulling it
  // to 0, 0.
  if (empty()) return other;
  if (other.empty()) return *this;
  const Vec2 low = glm::min(origin, other.origin);
  return {low, glm::max(farCorner(), other.farCorner()) - low};
}

Transform placement(Vec2 position, float degrees, Vec2 scale) {
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {{cosine * scale.x, -sine * scale.x, 0}, {sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

Vec2 transformed(const Transform& transform, Vec2 point) { return transform * glm::vec3(point, 1); }

Rect transformed(const Transform& transform, const Rect& rect) {
  const Vec2 across = Vec2(transform[0]) * rect.size.x;
  const Vec2 up = Vec2(transform[1]) * rect.size.y;
  // An edge vector that points left or down moves the low corner. Scaled by 1, -1, a 10 by 4
  // rectangle at 0, 0 gives low 0, -4 and size 10, 4.
  const Vec2 low = transformed(transform, rect.origin) + glm::min(across, 0.0f) + glm::min(up, 0.0f);
  return {low, glm::abs(across) + glm::abs(up)};
}

}  // namespace glimmer

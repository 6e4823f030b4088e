/*
 * Shows a texture in a node's box, whole or cut to a span of columns, with flip, blend and opacity
 * applied.
 */
#include "platform/scene/Sprite.h"

#include <algorithm>

#include "platform/graphics/TextureCache.h"

namespace glimmer {

void Sprite::setPicture(const std::string& picture) {
  picture_ = picture;
  setTexture(textures().get(picture));
}

void Sprite::setTexture(std::shared_ptr<const Texture> texture) {
  texture_ = std::move(texture);
  setSize(texture_ ? texture_->size() : Vec2(0));
}

void Sprite::draw(Renderer& renderer, const Transform& transform) const {
  if (!texture_) return;
  // Mirroring about the origin would throw the picture out of its box, so it is shifted back: at a
  // width of 100, x = 30 lands on 70.
  const Transform placed = transform * placement(size() * (1.0f - flip_) / 2.0f, 0, flip_);
  const Rect& painted = texture_->paintedArea();
  const float left = std::max(shownColumns_.x, painted.origin.x);
  const float right = std::min(shownColumns_.y, painted.farCorner().x);
  if (left <= painted.origin.x && right >= painted.farCorner().x) {
    renderer.draw(*texture_, placed, paint());
  } else if (left < right) {
    const Rect part{{left, painted.origin.y}, {right - left, painted.size.y}};
    // The region counts from the picture's top and the place from the box's bottom: painted rows
    // 10 to 70 of 100 start at height 30.
    renderer.draw(*texture_, part, {{left, size().y - painted.farCorner().y}, part.size}, placed, paint());
  }
}

Paint Sprite::paint() const { return {.tint = glm::vec4(static_cast<float>(opacity()) / kOpaque), .blend = blend_}; }

}  // namespace glimmer

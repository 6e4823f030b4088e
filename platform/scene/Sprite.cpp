#include "platform/scene/Sprite.h"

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
  if (texture_) renderer.draw(*texture_, transform * placement(size() * (1.0f - flip_) / 2.0f, 0, flip_), paint());
}

Paint Sprite::paint() const { return {.tint = glm::vec4(static_cast<float>(opacity()) / kOpaque), .blend = blend_}; }

}  // namespace glimmer

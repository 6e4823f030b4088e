#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/graphics/Renderer.h"
#include "platform/scene/Node.h"

namespace glimmer {

/// A node that shows a picture and has its size. Without one it has no size, shows nothing and is never hit.
class Sprite : public Node {
 public:
  Sprite() = default;
  explicit Sprite(const std::string& picture) { setPicture(picture); }

  /// Takes an asset name or an absolute path. The sprite takes the picture's size and keeps all else.
  void setPicture(const std::string& picture);
  void setTexture(std::shared_ptr<const Texture> texture);

  /// The name last given to `setPicture`.
  const std::string& picture() const { return picture_; }
  /// False if the picture was missing or damaged.
  bool hasPicture() const { return texture_ != nullptr; }

  /// A flip mirrors the picture within its box and leaves the children alone.
  void setFlippedX(bool flipped) { flip_.x = flipped ? -1 : 1; }
  void setFlippedY(bool flipped) { flip_.y = flipped ? -1 : 1; }
  void setBlend(Blend blend) { blend_ = blend; }

  /// Draws only the picture's columns from `left` to `right`, counted from its left edge. The sprite keeps the
  /// size, and so the box, of the whole picture.
  void showColumns(float left, float right) { shownColumns_ = {left, right}; }

 protected:
  void draw(Renderer& renderer, const Transform& transform) const override;
  virtual Paint paint() const;

 private:
  std::string picture_;
  std::shared_ptr<const Texture> texture_;
  Vec2 flip_{1, 1};
  Blend blend_ = Blend::Over;
  Vec2 shownColumns_{0, std::numeric_limits<float>::infinity()};
};

/// Adds a new sprite, or a kind of sprite, to `parent`.
template <class T = Sprite>
T& createSprite(Node& parent, const std::string& picture, Vec2 position, int zOrder = 0) {
  T& sprite = parent.addChild(std::make_unique<T>(picture), zOrder);
  sprite.setPosition(position);
  return sprite;
}

}  // namespace glimmer

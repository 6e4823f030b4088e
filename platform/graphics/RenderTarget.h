#pragma once

#include <memory>

#include "platform/graphics/Renderer.h"

namespace glimmer {

/// An off-screen picture to draw into. It starts transparent, and every drawing is carried out at once.
class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size) : RenderTarget(size, size) {}
  /// Shows `points` stretched over its pixels.
  RenderTarget(PixelSize size, Vec2 points);

  void clear();
  void draw(const Renderer::Drawing& drawing);
  Image read() const;

  std::shared_ptr<const Texture> texture() const { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
  GlObject framebuffer_{GlObject::Kind::Framebuffer};
  Surface surface_;
  /// In points.
  Coverage coverage_;
};

}  // namespace glimmer

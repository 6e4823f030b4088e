#include "platform/graphics/RenderTarget.h"

#include <GLES3/gl3.h>

namespace glimmer {

RenderTarget::RenderTarget(PixelSize size, Vec2 points)
    : texture_(std::make_shared<Texture>(size)),
      surface_{.framebuffer = framebuffer_.name(), .pixels = size, .points = points} {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
  clear();
}

void RenderTarget::clear() {
  Renderer::clear(surface_);
  painted_ = {};
  texture_->repainted(painted_);
}

void RenderTarget::draw(const Renderer::Drawing& drawing) {
  const Vec2 pixels = surface_.pixels;
  const Transform pointsToRows = placement({0, pixels.y}, 0, pixels / surface_.points * Vec2(1, -1));
  painted_ = painted_.united(transformed(pointsToRows, renderer().render(surface_, drawing)));
  texture_->repainted(painted_);
}

Image RenderTarget::read() const {
  Image image(surface_.pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  return image;
}

}  // namespace glimmer

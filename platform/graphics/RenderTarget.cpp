/*
 * Draws into a texture through a framebuffer of its own and tells the texture what has been
 * painted. coverage_ goes into each render and comes back extended, so it sums up the drawings
 * since the last clear.
 */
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
  coverage_ = {};
  texture_->repainted(coverage_);
}

void RenderTarget::draw(const Renderer::Drawing& drawing) {
  coverage_ = renderer().render(surface_, drawing, coverage_);
  // Points count up but an image's rows count down; toPixels turns one into the other.
  Coverage inRows{transformed(surface_.toPixels(), coverage_.painted)};
  if (coverage_.hole) inRows.hole = transformed(surface_.toPixels(), *coverage_.hole);
  texture_->repainted(inRows);
}

Image RenderTarget::read() const {
  Image image(surface_.pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  // The renderer draws off-screen surfaces with the top row first, so the rows need no reversal.
  glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  return image;
}

}  // namespace glimmer

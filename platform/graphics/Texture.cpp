/*
 * Keeps a rectangle of a picture in an OpenGL texture, along with a note of which part is worth
 * drawing. `allocate` reserves storage of that rectangle's size and `upload` fills it. Smaller
 * copies are made only when a much reduced drawing first asks for them, so whatever changes the
 * pixels must clear `hasSmallerCopies_`.
 */
#include "platform/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <glm/common.hpp>

namespace glimmer {

namespace {

/// Transparent pixels kept round the painted ones, for filtering to fade into.
constexpr float kMargin = 2;

}  // namespace

Texture::Texture(const Image& image)
    : size_(image.size()),
      coverage_{withMargin(image.paintedArea()), image.opaque() ? std::optional(Rect{}) : std::nullopt},
      stored_(coverage_.painted),
      soleColour_(image.soleColour()) {
  if (stored_.empty()) return;
  allocate();
  upload(image, stored_.origin);
}

Texture::Texture(PixelSize size) : size_(size), stored_{{0, 0}, size} { allocate(); }

void Texture::allocate() {
  const PixelSize extent = stored_.size;
  bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::store(const Image& part, PixelSize corner) {
  // Compared before `stored_` is overwritten; a part of unchanged size reuses its storage.
  const bool resized = Vec2(part.size()) != stored_.size;
  coverage_.painted = stored_ = {corner, part.size()};
  hasSmallerCopies_ = false;
  if (stored_.empty()) return;
  if (resized) allocate();
  upload(part, {0, 0});
}

void Texture::upload(const Image& image, PixelSize from) {
  const PixelSize extent = stored_.size;
  bind();
  // Rows are stepped over at the image's full width, though only `extent.x` pixels of each are
  // taken. The setting persists in OpenGL, so it is made for each upload.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(from.x, from.y));
}

void Texture::repainted(const Coverage& coverage) {
  coverage_ = {withMargin(coverage.painted)};
  // Filtering mixes pixels beside the hole with it, so they no longer count as opaque. An empty
  // hole stays empty.
  if (coverage.hole) coverage_.hole = withMargin(*coverage.hole);
  hasSmallerCopies_ = false;
}

void Texture::bind(bool muchReduced) const {
  glBindTexture(GL_TEXTURE_2D, object_.name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, muchReduced ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (muchReduced && !hasSmallerCopies_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    hasSmallerCopies_ = true;
  }
}

Rect Texture::withMargin(const Rect& area) const {
  if (area.empty()) return {};
  // In a picture 100 wide, columns 1 to 20.5 become 0 to 23: widened by 2, rounded outwards and
  // clamped.
  const Vec2 low = glm::clamp(glm::floor(area.origin - kMargin), Vec2(0), size_);
  return {low, glm::clamp(glm::ceil(area.farCorner() + kMargin), Vec2(0), size_) - low};
}

}  // namespace glimmer

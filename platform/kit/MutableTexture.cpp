#include "platform/kit/MutableTexture.h"

#include <utility>

namespace glimmer {

MutableTexture::MutableTexture(Image pixels)
    : Texture(pixels.size()), pixels_(std::move(pixels)), painted_(pixels_.paintedArea()) {
  apply();
}

void MutableTexture::apply() {
  upload(pixels_);
  repainted(painted_);
}

}  // namespace glimmer

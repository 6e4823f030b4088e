/*
 * Copies an image into the editable pixels one by one, then uploads them once.
 */
#include "platform/kit/MutableTexture.h"

namespace glimmer {

MutableTexture::MutableTexture(const Image& pixels) : MutableTexture(pixels.size()) {
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) pixels_.set({x, y}, pixels.at(x, y));
  }
  apply();
}

}  // namespace glimmer

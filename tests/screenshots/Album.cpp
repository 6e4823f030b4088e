/*
 * Keeps the register of tours and writes screen pictures to the album's folder.
 */
#include "Album.h"

#include <stdexcept>

#include "platform/graphics/Png.h"

namespace glimmer {

// The map is built on first use, because tours are entered by initialisers of globals, whose order
// across files is not fixed.
std::map<std::string, Album::Tour>& Album::tours() {
  static std::map<std::string, Tour> all;
  return all;
}

void Album::snap(const std::string& name) const {
  const std::filesystem::path file = folder_ / (name + ".png");
  if (!savePng(Game::screen({768, 1280}), file, PngAlpha::None))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace glimmer

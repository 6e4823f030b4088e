#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "platform/graphics/Image.h"

namespace glimmer {

struct Options {
  std::optional<PixelSize> size;
  std::filesystem::path dataFolder;
  std::filesystem::path galleryFolder;
  bool verbose = false;
};

/// The options, or else the exit status after the help or an error line has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace glimmer

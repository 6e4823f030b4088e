#pragma once

#include <filesystem>
#include <optional>

#include "platform/graphics/Image.h"

namespace glimmer {

/// How a file holds transparency. With either kind of alpha, `loadPng` gives back the very pixels that were saved.
enum class PngAlpha {
  None,
  /// As other programs expect it.
  Straight,
  /// The image's bytes as they stand, marked as such in the file.
  Premultiplied,
};

/// A file that is missing or damaged is logged.
[[nodiscard]] std::optional<Image> loadPng(const std::filesystem::path& file);

/// Writes the file whole or not at all. A failure is logged.
[[nodiscard]] bool savePng(const Image& image, const std::filesystem::path& file, PngAlpha alpha);

}  // namespace glimmer

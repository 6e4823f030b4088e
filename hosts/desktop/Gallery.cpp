/*
 * Turns a screenshot into a dated PNG by drawing it into a target of fixed size and reading that
 * back.
 */
#include "desktop/Gallery.h"

#include <fmt/chrono.h>

#include <ctime>

#include "platform/graphics/Png.h"
#include "platform/graphics/RenderTarget.h"

namespace glimmer {

namespace fs = std::filesystem;

namespace {

// The 3:5 shape of the game's view, whatever the proportions of the screenshot.
constexpr PixelSize kPhotoSize{768, 1280};

fs::path unusedName(const fs::path& folder) {
  const std::string stem = fmt::format("Glimmerlane_{:%Y-%m-%d_%H-%M-%S}", fmt::localtime(std::time(nullptr)));
  fs::path path = folder / (stem + ".png");
  std::error_code ignored;
  // Photos of the same second get "_2", "_3" and so on. If the check itself fails, the name counts
  // as free and the loop ends.
  for (int number = 2; fs::exists(path, ignored); ++number) path = folder / fmt::format("{}_{}.png", stem, number);
  return path;
}

}  // namespace

std::optional<fs::path> addToGallery(const fs::path& screenshot, const fs::path& folder) {
  const auto image = loadPng(screenshot);
  if (!image) return std::nullopt;

  const Texture texture(*image);
  RenderTarget photo(kPhotoSize, texture.size());
  photo.draw([&](Renderer& renderer) { renderer.draw(texture, Transform(1), {}); });

  const fs::path path = unusedName(fs::absolute(folder));
  return savePng(photo.read(), path, PngAlpha::None) ? std::optional(path) : std::nullopt;
}

}  // namespace glimmer

/*
 * Reads a picture at its first request and shares it from then on.
 */
#include "platform/graphics/TextureCache.h"

#include "platform/core/Files.h"
#include "platform/graphics/Png.h"

namespace glimmer {

std::shared_ptr<const Texture> TextureCache::get(const std::string& name) {
  const auto [entry, isNew] = loaded_.try_emplace(name);
  if (isNew) {
    const auto file = files().locate(name);
    // A failure leaves a null entry, so the file is not tried again at each request.
    if (const auto image = file ? loadPng(*file) : std::nullopt) entry->second = std::make_shared<Texture>(*image);
  }
  return entry->second;
}

void TextureCache::dropUnused() {
  // A count of 1 is the cache's own.
  std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace glimmer

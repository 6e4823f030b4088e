#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Service.h"
#include "platform/graphics/Texture.h"

namespace glimmer {

class TextureCache : public Service<TextureCache> {
 public:
  /// The picture of an asset name or an absolute path. Null, after an error line, if it is missing or damaged.
  std::shared_ptr<const Texture> get(const std::string& name);

  /// Every picture is read from its file again; those in use stay as they are.
  void clear() { loaded_.clear(); }
  /// The same for one picture.
  void forget(const std::string& name) { loaded_.erase(name); }
  /// Lets go of the pictures that nothing else holds.
  void dropUnused();

 private:
  std::map<std::string, std::shared_ptr<const Texture>> loaded_;
};

inline TextureCache& textures() { return TextureCache::current(); }

}  // namespace glimmer

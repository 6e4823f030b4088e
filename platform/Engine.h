#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/core/Files.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Random.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/TextureCache.h"
#include "platform/kit/SkeletonCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Input.h"
#include "platform/storage/Settings.h"

namespace glimmer {

/// The platform's services for one run. A current GL context, a Host and the speaker must outlive it.
class Engine {
 public:
  /// `writableFolderLock` is kept for the whole run; whether it is held tells the game that it owns the folder.
  Engine(const std::filesystem::path& assetFolder, const std::filesystem::path& writableFolder,
         FolderLock writableFolderLock, Speaker& speaker, std::uint32_t seed)
      : writableFolderLock_(std::move(writableFolderLock)),
        files_(assetFolder, writableFolder, writableFolderLock_.held()),
        settings_(files_.writablePath("settings.json")),
        random_(seed),
        audio_(speaker) {}

  void advanceOneFrame() { director_.advanceOneFrame(); }

  /// Draws the scene into `view`, a part of the window, and black round it.
  void draw(const Surface& view) {
    Renderer::clear(view);
    renderer_.render(view, [this](Renderer& renderer) { director_.draw(renderer); });
  }

 private:
  FolderLock writableFolderLock_;
  Files files_;
  Settings settings_;
  Random random_;
  Audio audio_;
  Renderer renderer_;
  TextureCache textures_;
  SkeletonCache skeletons_;
  Input input_;
  // Last, so that the scenes go while all that they use is still there.
  Director director_;
};

}  // namespace glimmer

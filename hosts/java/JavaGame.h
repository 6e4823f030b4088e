#pragma once

#include <filesystem>
#include <optional>

#include "java/JavaHost.h"
#include "platform/Engine.h"
#include "platform/audio/MixerSpeaker.h"
#include "platform/core/FrameClock.h"
#include "platform/scene/InputQueue.h"
#include "shell/GameDelegate.h"

namespace glimmer {

/// One run of the game inside a Java app, which owns the GL context and the frame loop.
class JavaGame {
 public:
  /// Launches the game, which keeps the lock on its writable folder until it is destroyed.
  JavaGame(JNIEnv& env, const std::filesystem::path& assetFolder, const std::filesystem::path& writableFolder,
           FolderLock writableFolderLock);

  /// Plays the frames that are due by `now`, and draws over the whole surface.
  void showFrame(FrameClock::Clock::time_point now, PixelSize surface);

  void setInBackground(bool inBackground) { delegate_.setInBackground(inBackground); }

  InputQueue& playerInput() { return playerInput_; }

 private:
  JavaHost host_;
  MixerSpeaker speaker_;
  GameDelegate delegate_;
  Engine engine_;
  InputQueue playerInput_;
  /// Starts with the first frame, because the app's clock may count from anywhere.
  std::optional<FrameClock> clock_;
};

}  // namespace glimmer

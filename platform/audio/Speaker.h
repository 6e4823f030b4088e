#pragma once

#include <filesystem>

namespace glimmer {

/// Names one playing of a sound effect. Ids are never reused, and 0 names nothing.
using SoundId = unsigned;

enum class Repeat { Once, Loop };

/// Where sound goes. Volumes run from 0 to 1.
class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void playMusic(const std::filesystem::path& file) = 0;
  virtual void setMusicVolume(float volume) = 0;

  virtual void playEffect(SoundId id, const std::filesystem::path& file, Repeat repeat) = 0;
  /// Does nothing if that effect has ended.
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsPaused(bool paused) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace glimmer

#pragma once

#include <string>

#include "platform/audio/Speaker.h"
#include "platform/core/Service.h"

namespace glimmer {

/// One looping music track and any number of sound effects, by asset name.
class Audio : public Service<Audio> {
 public:
  explicit Audio(Speaker& speaker) : speaker_(speaker) {}

  void playMusic(const std::string& name);
  void setMusicVolume(float volume) { speaker_.setMusicVolume(volume); }

  /// Returns 0 if the name is empty or the file is missing.
  SoundId play(const std::string& name, Repeat repeat = Repeat::Once);
  void stop(SoundId id);
  void stopAllEffects() { speaker_.stopAllEffects(); }
  void setEffectsPaused(bool paused) { speaker_.setEffectsPaused(paused); }
  void setEffectsVolume(float volume) { speaker_.setEffectsVolume(volume); }

 private:
  Speaker& speaker_;
  SoundId lastId_ = 0;
};

inline Audio& audio() { return Audio::current(); }

}  // namespace glimmer

#pragma once

#include <string>

#include "platform/audio/Audio.h"

namespace glimmer {

/// Holds a scene's current voice line, so that the girl never talks over herself.
class VoiceSlot {
 public:
  /// Cuts off the line before.
  void say(const std::string& line) {
    stop();
    sayAlongside(line);
  }

  /// Takes the slot, but lets the line before play out.
  void sayAlongside(const std::string& line) { voiceId = audio().play(line); }

  void stop() const { audio().stop(voiceId); }

 private:
  SoundId voiceId = 0;
};

}  // namespace glimmer

/*
 * Resolves asset names to files and hands these to the speaker; a missing file leaves the current
 * sounds alone.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace glimmer {

void Audio::playMusic(const std::string& name) {
  const auto file = files().locate(name);
  if (!file) return;
  logDiagnostic("sound: {}", name);
  speaker_.playMusic(*file);
}

SoundId Audio::play(const std::string& name, Repeat repeat) {
  if (name.empty()) return 0;
  const auto file = files().locate(name);
  if (!file) return 0;
  logDiagnostic("sound: {}", name);
  // Ids start at 1, so 0 stays free to mean that nothing was played.
  speaker_.playEffect(++lastId_, *file, repeat);
  return lastId_;
}

void Audio::stop(SoundId id) {
  if (id != 0) speaker_.stopEffect(id);
}

}  // namespace glimmer

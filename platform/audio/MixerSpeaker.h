#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/audio/Speaker.h"

struct Mix_Chunk;

namespace glimmer {

/// Plays through the sound card; without one it stays silent.
class MixerSpeaker : public Speaker {
 public:
  MixerSpeaker();
  ~MixerSpeaker() override;
  MixerSpeaker(const MixerSpeaker&) = delete;
  MixerSpeaker& operator=(const MixerSpeaker&) = delete;

  void playMusic(const std::filesystem::path& file) override;
  void setMusicVolume(float volume) override;
  void playEffect(SoundId id, const std::filesystem::path& file, Repeat repeat) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void setEffectsPaused(bool paused) override;
  void setEffectsVolume(float volume) override;

 private:
  static constexpr int kEffectChannels = 24;
  static constexpr int kMusicChannel = kEffectChannels;

  /// Decodes a file once and keeps it. Null without a device or if the file is damaged.
  Mix_Chunk* samplesOf(const std::filesystem::path& file);
  int spareChannel() const;
  void forEffectChannels(auto visit);

  bool open_ = false;
  std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> decoded_;
  std::array<SoundId, kEffectChannels> effectOnChannel_{};
};

}  // namespace glimmer

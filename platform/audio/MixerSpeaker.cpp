/*
 * Plays fully decoded sounds on SDL_mixer channels, with one channel set apart for the music. Each
 * file is decoded on first use and kept until the speaker is destroyed. An effect's id is noted
 * against its channel, which is how it is found again to be stopped, and how the oldest is picked
 * when all channels are busy.
 */
#include "platform/audio/MixerSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEndlessly = -1;

// Rounds down: 0.5 becomes 64 of the mixer's 128.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

}  // namespace

MixerSpeaker::MixerSpeaker()
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0) {
  if (open_) {
    // Channels 0 to 23 are for effects and 24 is for music, so 25 are needed.
    Mix_AllocateChannels(kMusicChannel + 1);
  } else {
    logDiagnostic("no sound device: {}", SDL_GetError());
  }
}

MixerSpeaker::~MixerSpeaker() {
  // Frees the samples while the mixer is still open.
  decoded_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSpeaker::forEffectChannels(auto visit) {
  for (int channel = 0; open_ && channel < kEffectChannels; ++channel) visit(channel);
}

// The music is decoded whole, like an effect, because a streamed track loops with a gap.
void MixerSpeaker::playMusic(const std::filesystem::path& file) {
  // A new track replaces the one on this channel; if it cannot be decoded, the old one plays on.
  if (Mix_Chunk* samples = samplesOf(file)) Mix_PlayChannel(kMusicChannel, samples, kEndlessly);
}

void MixerSpeaker::setMusicVolume(float volume) {
  if (open_) Mix_Volume(kMusicChannel, mixerVolume(volume));
}

void MixerSpeaker::playEffect(SoundId id, const std::filesystem::path& file, Repeat repeat) {
  Mix_Chunk* samples = samplesOf(file);
  if (!samples) return;
  const int channel = spareChannel();
  effectOnChannel_[channel] = id;
  // The mixer counts extra rounds, so 0 plays the sound once.
  Mix_PlayChannel(channel, samples, repeat == Repeat::Loop ? kEndlessly : 0);
}

void MixerSpeaker::stopEffect(SoundId id) {
  forEffectChannels([&](int channel) {
    // An ended effect keeps its id here until its channel is reused; halting a silent channel
    // changes nothing.
    if (effectOnChannel_[channel] == id) Mix_HaltChannel(channel);
  });
}

void MixerSpeaker::stopAllEffects() { forEffectChannels(Mix_HaltChannel); }

void MixerSpeaker::setEffectsPaused(bool paused) { forEffectChannels(paused ? Mix_Pause : Mix_Resume); }

void MixerSpeaker::setEffectsVolume(float volume) {
  forEffectChannels([&](int channel) { Mix_Volume(channel, mixerVolume(volume)); });
}

Mix_Chunk* MixerSpeaker::samplesOf(const std::filesystem::path& file) {
  if (!open_) return nullptr;
  const auto [entry, isNew] = decoded_.try_emplace(file);
  if (isNew) {
    // Opened here, because the mixer leaves a file open if it cannot tell its format.
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file.c_str(), "rb"));
    if (source) entry->second.reset(Mix_LoadWAV_RW(source.get(), SDL_FALSE), Mix_FreeChunk);
    // The null entry stays in the map, so a damaged file is neither tried nor logged again.
    if (!entry->second) logError("{} is damaged: {}", file.string(), Mix_GetError());
  }
  return entry->second.get();
}

/// A silent channel, or else the one with the oldest effect.
int MixerSpeaker::spareChannel() const {
  // A paused effect still counts as playing, so its channel is not taken as silent.
  for (int channel = 0; channel < kEffectChannels; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  // Ids grow with each effect, so the smallest is the oldest: of 5 to 28, the channel with 5 is
  // taken.
  return static_cast<int>(std::ranges::min_element(effectOnChannel_) - effectOnChannel_.begin());
}

}  // namespace glimmer

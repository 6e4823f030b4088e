#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Speaker.h"
#include "platform/bridge/Host.h"

namespace glimmer {

/// Notes what would be heard. An effect plays until it is stopped.
class RecordingSpeaker : public Speaker {
 public:
  struct Effect {
    std::string file;
    Repeat repeat = Repeat::Once;
  };

  void playMusic(const std::filesystem::path& file) override { music = file.filename(); }
  void setMusicVolume(float volume) override { musicVolume = volume; }
  void playEffect(SoundId id, const std::filesystem::path& file, Repeat repeat) override {
    started.push_back(file.filename());
    playing[id] = {file.filename(), repeat};
  }
  void stopEffect(SoundId id) override { playing.erase(id); }
  void stopAllEffects() override { playing.clear(); }
  void setEffectsPaused(bool paused) override { effectsPaused = paused; }
  void setEffectsVolume(float volume) override { effectsVolume = volume; }

  std::string music;
  float musicVolume = 1;
  float effectsVolume = 1;
  bool effectsPaused = false;
  std::vector<std::string> started;
  std::map<SoundId, Effect> playing;
};

/// Notes each call as its method's name, followed by a blank and the argument if it has one.
class RecordingHost : public Host {
 public:
  void showMessageBox(const std::string& title, const std::string& text) override {
    calls.push_back("box " + title + ": " + text);
  }
  std::string languageCode() const override { return language; }

  std::string language = "en";
  std::vector<std::string> calls;

 private:
  void perform(const HostCall& call) override {
    calls.push_back(call.method + (call.argument ? " " + *call.argument : ""));
  }
};

}  // namespace glimmer

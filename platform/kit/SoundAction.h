#pragma once

#include <string>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/scene/Action.h"

namespace glimmer {

/// Plays a sound effect when it starts and cuts it off when it ends or is stopped.
class SoundAction : public Action {
 public:
  static ActionPtr create(std::string file, float seconds, Repeat repeat = Repeat::Once) {
    return std::make_unique<SoundAction>(std::move(file), seconds, repeat);
  }

  SoundAction(std::string file, float seconds, Repeat repeat)
      : Action(seconds), file_(std::move(file)), repeat_(repeat) {}

  void start(Node&) override { effect_ = audio().play(file_, repeat_); }
  void stop() override { audio().stop(effect_); }

 private:
  std::string file_;
  Repeat repeat_;
  SoundId effect_ = 0;
};

}  // namespace glimmer

#pragma once

#include <functional>

#include "harness/Game.h"
#include "platform/audio/MixerSpeaker.h"

namespace glimmer {

inline constexpr Destination kScenes[]{Destination::Splash,         Destination::Title,      Destination::Hub,
                                       Destination::NecklaceDesign, Destination::ShoeDesign, Destination::Spa,
                                       Destination::Studio,         Destination::DressUp,    Destination::Photo};

/// The game just launched, with all that it costs a player: its sounds are really decoded and mixed.
class Rig {
 public:
  Rig() { game.launch(); }

  /// Draws the frame into the window, and waits until it is there.
  void draw();

  /// Plays the whole game, which leaves her made up and wearing a saved design of each kind.
  void playThrough();

  /// The milliseconds of the frame, somewhere in `play`, that builds the next scene.
  double timeOfSceneChange(const std::function<void()>& play);

 private:
  MixerSpeaker speaker_;

 public:
  Game game{&speaker_};
};

}  // namespace glimmer

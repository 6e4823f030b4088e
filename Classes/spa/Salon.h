#pragma once

#include <string>

#include "common/ParticleSetup.h"
#include "common/VoiceSlot.h"
#include "spa/MaskRubbing.h"
#include "spa/Progress.h"
#include "spa/ShowerJet.h"
#include "spa/SpaFace.h"
#include "spa/ToolTray.h"
#include "spa/WaterDrops.h"

namespace glimmer {

/// The room with the girl in it, and all else that the treatments share. Its nodes are children of the stage.
class Salon {
 public:
  explicit Salon(Node& sceneLayer);

  void burstAt(Vec2 point, float seconds = 0.1f) const;
  void RandomVocal();

  /// The sound of the tool in hand. It lasts until `stopToolSound` at the longest.
  void loopToolSound(const std::string& file) { toolSoundId = audio().play(file, Repeat::Loop); }
  /// Silent while the pause after the last rubbing sound runs.
  void playRubbingSound(const std::string& file, float pause);
  void stopToolSound() const { audio().stop(toolSoundId); }

  const Node& faceArea() const { return rubbing.blueMask.sprite; }

  Node& stage;
  ParticleSetup& particleLayer;
  Sprite& background;
  ToolTray tray;
  /// Made before the face, so that her hair towel lies over the drops.
  WaterDrops waterDrops;
  ShowerJet showerJet;
  SpaFace face;
  MaskRubbing rubbing;
  VoiceSlot voice;
  Progress progress;

 private:
  SoundId toolSoundId = 0;
};

}  // namespace glimmer

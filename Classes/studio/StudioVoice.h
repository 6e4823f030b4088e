#pragma once

#include "common/VoiceSlot.h"
#include "studio/StudioTool.h"

namespace glimmer {

/// What the girl says in the studio. A prompt or a word of praise keeps her busy for two seconds.
class StudioVoice : public Node {
 public:
  /// She asks for help shortly after the scene is entered.
  StudioVoice();

  /// A tool's first prompt of the visit is spoken even while she is busy.
  void S_Tool_Pick_Sound(StudioTool tool);
  void Appriciation();

 private:
  void Start_Vocal();
  void sayAndBeBusy(const std::string& line);
  void Reset_Vocal() { busy_ = false; }

  VoiceSlot slot_;
  PerTool<bool> prompted_;
  bool busy_ = false;
};

}  // namespace glimmer

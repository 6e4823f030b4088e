#pragma once

#include <set>

#include "common/VoiceSlot.h"
#include "spa/Progress.h"
#include "spa/SpaTool.h"

namespace glimmer {

/// What the girl says about a tool: always when it is first picked up, later only now and then.
class ToolPrompts {
 public:
  void pickedUp(SpaTool tool, const Progress& progress, VoiceSlot& voice);

 private:
  std::set<SpaTool> introduced_;
};

}  // namespace glimmer

/*
 * Speaks the girl's lines through one VoiceSlot and uses busy_ to keep prompts and praise from
 * crowding each other. sayAndBeBusy() sets the flag and schedules its reset.
 */
#include "studio/StudioVoice.h"

#include <utility>

#include "common/Sounds.h"
#include "platform/core/Random.h"

namespace glimmer {

namespace {

constexpr PerTool<const char*> kPrompts{{
    "choose your favourite hairastyle.mp3",
    "select a nice eye lense.mp3",
    "choose an amazing shade of lipstick.mp3",
    "choose an awesome eye shadow.mp3",
    "choose your favourite eye lashes.mp3",
    "choose your favourite blusher.mp3",
}};

constexpr float kOpeningDelay = 0.2f;
constexpr float kBusySeconds = 2;

}  // namespace

StudioVoice::StudioVoice() { scheduleOnce(&StudioVoice::Start_Vocal, kOpeningDelay); }

// Bypasses sayAndBeBusy(), so a prompt or praise need not wait for the opening line.
void StudioVoice::Start_Vocal() { slot_.say("i need some good make up for the party can you help me.mp3"); }

void StudioVoice::S_Tool_Pick_Sound(StudioTool tool) {
  // exchange() returns the old value, so the first pick of a tool gives true and later picks
  // false.
  const bool first = !std::exchange(prompted_[tool], true);
  if (first || !busy_) sayAndBeBusy(kPrompts[tool]);
}

void StudioVoice::Appriciation() {
  if (!busy_) sayAndBeBusy(chance().pick(kPraiseLines));
}

void StudioVoice::sayAndBeBusy(const std::string& line) {
  busy_ = true;
  scheduleOnce(&StudioVoice::Reset_Vocal, kBusySeconds);
  slot_.say(line);
}

}  // namespace glimmer

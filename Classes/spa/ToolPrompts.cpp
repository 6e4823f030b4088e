/*
 * Decides whether she speaks when a tool is picked up, from a table of lines and a set of tools
 * already introduced.
 */
#include "spa/ToolPrompts.h"

#include <optional>

#include "platform/core/Random.h"

namespace glimmer {

namespace {

using enum SpaTool;

// The defaults give a line that repeats one time in two, is not silenced by any step and is paired
// with no other tool.
struct Prompt {
  SpaTool tool = None;
  const char* line = nullptr;
  int repeatsOneIn = 2;
  std::optional<Step> silentAfter = std::nullopt;
  /// The first pick-up of either of a pair counts for both.
  SpaTool pairedWith = tool;
};

// Each tool that the tray can hand out needs a row, because rowFor does not handle a missing one.
constexpr Prompt kPrompts[]{
    {RedBrush, "apply the face wash.mp3"},
    {FirstShower, "its shower time.mp3"},
    {FirstTowel, "use the towel.mp3"},
    {YellowBrush, "apply another mask.mp3"},
    {SecondShower, "shower it again.mp3"},
    {SecondTowel, "use the towel.mp3"},
    {LeftCucumber, "its time for eye mask.mp3", 5},
    {RightCucumber, "WOW EYE MASK .mp3", 2, std::nullopt, LeftCucumber},
    {CucumberShower, "shower it again.mp3"},
    {PimpleRemover, "i hate pimples.mp3", 2, Step::pimplesDone},
    {PimpleDotRemover, "use the cotton buds to remove the mask.mp3", 2, Step::pimpleDotsRemoved},
    {Tweezers, "use a twisser to shape up the eye brows.mp3", 2, Step::eyebrowsShaped},
    {LeftPatch, "remove the dark circles 2.mp3", 3, Step::leftPatchDone},
    {RightPatch, "remove the dark circles.mp3", 3, Step::rightPatchDone, LeftPatch},
    {Spray, "use the spray.mp3"},
    {GlowSponge, "this will glow the face.mp3"},
    {ShinerSponge, "I like this one.mp3"},
};

}  // namespace

void ToolPrompts::pickedUp(SpaTool tool, const Progress& progress, VoiceSlot& voice) {
  const Prompt& prompt = rowFor(tool, kPrompts);
  if (prompt.silentAfter && progress.done(*prompt.silentAfter)) return;
  // insert reports true only for a new entry. If the left cucumber comes first, LeftCucumber is
  // stored; the right one then inserts the same value, gets false, and speaks only by its chance
  // of one in two.
  const bool first = introduced_.insert(prompt.pairedWith).second;
  if (first || chance().oneIn(prompt.repeatsOneIn)) voice.say(prompt.line);
}

}  // namespace glimmer

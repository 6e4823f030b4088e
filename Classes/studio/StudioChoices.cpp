/*
 * Turns the player's taps and slider moves into changes to the girl, the hand tools, the paint and
 * the kept state. Hair, lens and paint all pass through choose(), which drops a repeated tap
 * before anything is worn or loaded. A hair style or lens that is put on ends in finishStep(),
 * while a colour is only loaded and waits for strokes. The parts are held by reference and
 * pointer, so they must outlive this object.
 */
#include "studio/StudioChoices.h"

#include "common/GameState.h"
#include "common/Sounds.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace glimmer {

namespace {

// Both points carry the shift of 2 * I5_Width that StudioGirl puts in her own position, so the
// bursts stay with her.
constexpr Vec2 kHairBurst{375, 813 - 2 * I5_Width};
constexpr Vec2 kLensBurst{386, 548 - 2 * I5_Width};

constexpr float kColourChoiceLock = 1.5f;
constexpr float kBurstDelay = 0.1f;

constexpr int kNone = SidePanel::kNone;

void Sparkle_Random() {
  constexpr std::array kSparkles{"Sparkle 1.mp3", "Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3"};
  audio().play(chance().pick(kSparkles));
}

}  // namespace

StudioChoices::StudioChoices(const Parts& parts, PagedPanel::InputLock lockInput,
                             std::function<void(StudioTool)> stepDone)
    : studio_(parts), lockInput_(std::move(lockInput)), stepDone_(std::move(stepDone)) {}

// The old panel and tools are put away before the new panel slides in. stopPainting() comes before
// prepareToPaint(), which may load paint that has to stay loaded. Hair and lens have no PaintTool
// and skip that last step.
void StudioChoices::switchTo(StudioTool tool) {
  Tap_Sound();
  studio_.panelShow.Hide_AllSidePanel();
  studio_.tools.Hide_AllMove_Objects();
  studio_.panelShow.Reset_AllSidePanel();
  studio_.voice.S_Tool_Pick_Sound(tool);
  studio_.panelShow.soundTheChangeOver();

  studio_.panelShow.slideInActivePanel();
  showHueSlider(tool == StudioTool::Hair);
  studio_.paint.stopPainting();
  if (paintTool(tool)) prepareToPaint(tool);
}

void StudioChoices::prepareToPaint(StudioTool tool) {
  studio_.girl.makeover().setBrushSize(paintTool(tool)->brushSize);
  const int item = studio_.panels[tool]->chosen();
  if (item != kNone && studio_.tools.recall(tool)) studio_.paint.load(tool, item);
}

void StudioChoices::showHueSlider(bool shown) {
  Slider& slider = studio_.hueSlider;
  slider.setVisible(shown);
  slider.setScale(shown ? 1 : 0);
  if (shown) slider.setValue(state.HairFlagcolor);
}

void StudioChoices::valueChanged(float hue) {
  logDiagnostic("Slide Method Value St =====  {:f}", hue);
  // A value that arrives while another tool is active must change neither her hair nor the kept
  // hue.
  if (studio_.bar.activeTool() != StudioTool::Hair) return;
  studio_.girl.setHairHue(hue);
  state.HairFlagcolor = hue;
}

bool StudioChoices::choose(StudioTool tool, int item) {
  SidePanel& panel = *studio_.panels[tool];
  if (item == panel.chosen()) return false;
  panel.choose(item);
  Tap_Sound();
  if (item == kNone) {
    studio_.tools.Hide_AllMove_Objects();
  } else {
    Sparkle_Random();
    studio_.voice.Appriciation();
  }
  return true;
}

void StudioChoices::chooseHair(int item) {
  // Stands before the early return, so a second tap on the none tile still moves the slider to 0.
  if (item == kNone) studio_.hueSlider.setValue(0);
  if (!choose(StudioTool::Hair, item)) return;
  studio_.hueSlider.setValue(0);
  state.HairFlagcolor = 0;
  studio_.girl.wearHair(item);
  if (item == kNone) {
    studio_.girl.setHairHue(SpriteWithHue::kStartingHue);
  } else {
    finishStep(StudioTool::Hair, kHairBurst);
  }
}

void StudioChoices::chooseLens(int item) {
  if (!choose(StudioTool::EyeLens, item)) return;
  studio_.girl.wearLens(item);
  if (item != kNone) finishStep(StudioTool::EyeLens, kLensBurst);
}

void StudioChoices::finishStep(StudioTool tool, Vec2 burstPoint) {
  stepDone_(tool);
  studio_.particles.ResetParticle(ParticleSetup::Burst::Small, burstPoint, kBurstDelay);
}

void StudioChoices::choosePaint(StudioTool tool, int item) {
  if (!choose(tool, item)) return;
  keptChoice(tool) = item;
  // choose() has already put the hand tools away for the none tile, so only the paint is left to
  // deal with.
  if (item == kNone) {
    (studio_.girl.makeover().*paintTool(tool)->clear)();
    studio_.paint.stopPainting();
    return;
  }
  lockInput_(kColourChoiceLock);
  studio_.paint.load(tool, item);
  studio_.tools.showColour(tool, item);
  studio_.tools.recall(tool);
}

void StudioChoices::takeEverythingOff() {
  for (SidePanel* panel : studio_.panels) panel->reset();
  studio_.hueSlider.setValue(0);
  state.HairFlagcolor = 0;
  studio_.girl.wearHair(kNone);
  studio_.girl.wearLens(kNone);
  DrawMakeover& makeover = studio_.girl.makeover();
  for (const StudioTool tool : kPaintTools) {
    (makeover.*paintTool(tool)->clear)();
    keptChoice(tool) = kNone;
  }
  // The brows belong to no PaintTool, so the loop over kPaintTools does not reach them.
  makeover.Clear_EyeBrow();
  studio_.paint.stopPainting();
  studio_.tools.Hide_AllMove_Objects();
}

}  // namespace glimmer

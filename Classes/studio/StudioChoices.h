#pragma once

#include <functional>

#include "common/ParticleSetup.h"
#include "platform/scene/Slider.h"
#include "studio/HandTools.h"
#include "studio/PaintSupply.h"
#include "studio/PanelChoreography.h"
#include "studio/StudioGirl.h"
#include "studio/StudioVoice.h"

namespace glimmer {

/// What the player chooses: a tool in the bar, and in its panel a hair style, a lens or a colour of paint.
class StudioChoices : public Node {
 public:
  /// What the choices change.
  struct Parts {
    StudioGirl& girl;
    BottomBar& bar;
    PerTool<SidePanel*> panels;
    PanelChoreography& panelShow;
    HandTools& tools;
    PaintSupply& paint;
    StudioVoice& voice;
    Slider& hueSlider;
    ParticleSetup& particles;
  };

  /// `stepDone` hears of each hair style and lens that is put on.
  StudioChoices(const Parts& parts, PagedPanel::InputLock lockInput, std::function<void(StudioTool)> stepDone);

  void switchTo(StudioTool tool);
  void showHueSlider(bool shown);
  void valueChanged(float hue);

  void chooseHair(int item);
  void chooseLens(int item);
  void choosePaint(StudioTool tool, int item);

  /// Her own hair and lenses and no paint, every panel on its first page with nothing chosen, and the tools away.
  void takeEverythingOff();

 private:
  void prepareToPaint(StudioTool tool);
  /// What all panels do with a tap. Returns false, having done nothing, if the item is chosen already.
  bool choose(StudioTool tool, int item);
  void finishStep(StudioTool tool, Vec2 burstPoint);

  Parts studio_;
  PagedPanel::InputLock lockInput_;
  std::function<void(StudioTool)> stepDone_;
};

}  // namespace glimmer

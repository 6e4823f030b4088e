/*
 * Ties together child nodes that do the real work, and holds plain pointers to them that the
 * constructor fills. Short inline methods translate a panel's item number into a call on choices_,
 * and the touch handlers share their work between handTools_, paintSupply_ and the panels. The
 * steps done are kept here, because they come from two sides: from choices_ and from the tools
 * picked up.
 */
#pragma once

#include "common/LoadingOverlay.h"
#include "common/Navigation.h"
#include "common/ParticleSetup.h"
#include "common/SceneLayer.h"
#include "platform/scene/Slider.h"
#include "studio/BottomBar.h"
#include "studio/HandTools.h"
#include "studio/PaintSupply.h"
#include "studio/PanelChoreography.h"
#include "studio/SidePanel.h"
#include "studio/StudioChoices.h"
#include "studio/StudioGirl.h"

namespace glimmer {

/// The makeup studio: hair and lenses are chosen, and lipstick, eye shadow, lashes and blush are painted on.
class Makeup_View : public SceneLayer {
 public:
  Makeup_View();

 private:
  void Create_Character();
  void Create_Bottom_Panel();
  // Each of these pairs a panel's config with the action for its items. The actions share one
  // signature, so the compiler would not notice a wrong pair.
  void Create_Hair_Panel() { createPanel(Create_Hair_Panel_Config(), &Makeup_View::Action_HairPanel); }
  void Create_EyeBall_Panel() { createPanel(Create_EyeBall_Panel_Config(), &Makeup_View::Action_EyeBallPanel); }
  void Create_Lipstick_Panel() { createPanel(Create_Lipstick_Panel_Config(), &Makeup_View::Action_LipstickPanel); }
  void Create_Blush_Panel() { createPanel(Create_Blush_Panel_Config(), &Makeup_View::Action_BlushPanel); }
  void Create_EyeLash_Panel() { createPanel(Create_EyeLash_Panel_Config(), &Makeup_View::Action_EyeLashPanel); }
  void Create_EyeShadow_Panel() { createPanel(Create_EyeShadow_Panel_Config(), &Makeup_View::Action_EyeShadowPanel); }
  // The action receives the item's number in its panel, where 0 is the item for none.
  void createPanel(const SidePanel::Config& config, void (Makeup_View::*itemTapped)(int));
  void Create_Move_Objects();
  MenuItem& createCornerButton(const std::string& picture, Vec2 position, void (Makeup_View::*action)());
  // The function returned holds this scene's pointer, so it must not be called after the scene is
  // gone.
  PagedPanel::InputLock inputLock();

  void valueChanged(float hue) { choices_->valueChanged(hue); }
  void Action_HairPanel(int item) { choices_->chooseHair(item); }
  void Action_EyeBallPanel(int item) { choices_->chooseLens(item); }
  // The four paints differ only in their tool and share choosePaint, while hair and lenses have
  // methods of their own.
  void Action_LipstickPanel(int item) { choices_->choosePaint(StudioTool::Lipstick, item); }
  void Action_BlushPanel(int item) { choices_->choosePaint(StudioTool::Blush, item); }
  void Action_EyeLashPanel(int item) { choices_->choosePaint(StudioTool::EyeLash, item); }
  void Action_EyeShadowPanel(int item) { choices_->choosePaint(StudioTool::EyeShadow, item); }

  // Goes in a pair with AllPanel_In: out when a tool is caught, in when it is released.
  void AllPanel_Out() { panelShow_->AllPanel_Out(); }
  void AllPanel_In() { panelShow_->AllPanel_In(); }
  void Hide_Settings() { showCornerButtons(false); }
  void Show_Settings() { showCornerButtons(true); }
  void showCornerButtons(bool shown);

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchLost(const Touch& touch) override;
  void onKeyReleased(Key key) override;
  void letGo();

  void stepDone(StudioTool tool);
  // May be called as often as wanted; it acts once, when the last step is done.
  void CheckViewDone();
  void Compete_particle();

  void Reset_Action();
  void Level_Action();
  void Nextt_Action();
  // Does its work at once except for `navigate`, which is called a second later.
  void beginLeaving(Node& button, void (Makeup_View::*navigate)());
  void Navigate_To_Level() { exportAndOpen(Destination::Hub); }
  void Navigate_To_Dressup() { exportAndOpen(Destination::DressUp); }
  void exportAndOpen(Destination destination);

  StudioGirl* Char_Layer = nullptr;
  // Belongs to the character layer, which hands it out, and so lives no longer than Char_Layer.
  DrawMakeover* Makeover = nullptr;
  BottomBar* Bar_Layer = nullptr;
  // Indexed by tool. A panel replaced here later would not reach the copy that panelShow_ holds.
  PerTool<SidePanel*> panels_;
  HandTools* handTools_ = nullptr;
  PaintSupply* paintSupply_ = nullptr;
  PanelChoreography* panelShow_ = nullptr;
  StudioChoices* choices_ = nullptr;
  Slider* Hue_Slider = nullptr;
  MenuItem* Reset_Button = nullptr;
  MenuItem* Home_Button = nullptr;
  MenuItem* Next_Button = nullptr;
  ParticleSetup* Particle_Layer = nullptr;
  LoadingOverlay* Loading_Layer = nullptr;

  /// The steps done in this visit. Nothing takes one back, not even a reset.
  PerTool<bool> Tool_Used;
  // Never cleared, so one scene celebrates once at most.
  bool completed_ = false;
};

}  // namespace glimmer

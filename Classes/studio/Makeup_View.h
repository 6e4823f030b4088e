#pragma once

#include "common/LoadingOverlay.h"
#include "common/Navigation.h"
#include "common/ParticleSetup.h"
#include "common/SceneLayer.h"
#include "platform/scene/Slider.h"
#include "studio/BottomBar.h"
#include "studio/HandTools.h"
#include "studio/PaintSupply.h"
#include "studio/SidePanel.h"
#include "studio/StudioGirl.h"
#include "studio/StudioVoice.h"

namespace glimmer {

/// The makeup studio: hair and lenses are chosen, and lipstick, eye shadow, lashes and blush are painted on.
class Makeup_View : public SceneLayer {
 public:
  Makeup_View();

 private:
  void Create_Character();
  void Create_Bottom_Panel();
  void Create_Hair_Panel() { createPanel(Create_Hair_Panel_Config(), &Makeup_View::Action_HairPanel); }
  void Create_EyeBall_Panel() { createPanel(Create_EyeBall_Panel_Config(), &Makeup_View::Action_EyeBallPanel); }
  void Create_Lipstick_Panel() { createPanel(Create_Lipstick_Panel_Config(), &Makeup_View::Action_LipstickPanel); }
  void Create_Blush_Panel() { createPanel(Create_Blush_Panel_Config(), &Makeup_View::Action_BlushPanel); }
  void Create_EyeLash_Panel() { createPanel(Create_EyeLash_Panel_Config(), &Makeup_View::Action_EyeLashPanel); }
  void Create_EyeShadow_Panel() { createPanel(Create_EyeShadow_Panel_Config(), &Makeup_View::Action_EyeShadowPanel); }
  void createPanel(const SidePanel::Config& config, void (Makeup_View::*itemTapped)(int));
  void Create_Move_Objects();
  MenuItem& createCornerButton(const std::string& picture, Vec2 position, void (Makeup_View::*action)());
  PagedPanel::InputLock inputLock();

  void switchTo(StudioTool tool);
  void prepareToPaint(StudioTool tool);
  void showHueSlider(bool shown);
  void valueChanged(float hue);
  void S_Panel_Out();
  void S_Panel_In() { S_Panel_Out(); }

  void Action_HairPanel(int item);
  void Action_EyeBallPanel(int item);
  void Action_LipstickPanel(int item) { choosePaint(StudioTool::Lipstick, item); }
  void Action_BlushPanel(int item) { choosePaint(StudioTool::Blush, item); }
  void Action_EyeLashPanel(int item) { choosePaint(StudioTool::EyeLash, item); }
  void Action_EyeShadowPanel(int item) { choosePaint(StudioTool::EyeShadow, item); }
  /// What all panels do with a tap. Returns false, having done nothing, if the item is chosen already.
  bool choose(StudioTool tool, int item);
  void choosePaint(StudioTool tool, int item);
  void finishStep(StudioTool tool, Vec2 burstPoint);

  void Hair_Panel_In() { panels_[StudioTool::Hair]->slideIn(); }
  void EyeBall_Panel_In() { panels_[StudioTool::EyeLens]->slideIn(); }
  void Lipstick_Panel_In() { panels_[StudioTool::Lipstick]->slideIn(); }
  void Blush_Panel_In() { panels_[StudioTool::Blush]->slideIn(); }
  void EyeLash_Panel_In() { panels_[StudioTool::EyeLash]->slideIn(); }
  void EyeShadow_Panel_In() { panels_[StudioTool::EyeShadow]->slideIn(); }

  void Hair_Panel_Out() { panels_[StudioTool::Hair]->slideOut(); }
  void EyeBall_Panel_Out() { panels_[StudioTool::EyeLens]->slideOut(); }
  void Lipstick_Panel_Out() { panels_[StudioTool::Lipstick]->slideOut(); }
  void Blush_Panel_Out() { panels_[StudioTool::Blush]->slideOut(); }
  void EyeLash_Panel_Out() { panels_[StudioTool::EyeLash]->slideOut(); }
  void EyeShadow_Panel_Out() { panels_[StudioTool::EyeShadow]->slideOut(); }

  void Reset_Hair_Panel() { panels_[StudioTool::Hair]->backToFirstPage(); }
  void Reset_EyeBall_Panel() { panels_[StudioTool::EyeLens]->backToFirstPage(); }
  void Reset_Lipstick_Panel() { panels_[StudioTool::Lipstick]->backToFirstPage(); }
  void Reset_Blush_Panel() { panels_[StudioTool::Blush]->backToFirstPage(); }
  void Reset_EyeLash_Panel() { panels_[StudioTool::EyeLash]->backToFirstPage(); }
  void Reset_EyeShadow_Panel() { panels_[StudioTool::EyeShadow]->backToFirstPage(); }

  void slideInActivePanel();
  void Hide_AllSidePanel();
  void Reset_AllSidePanel();
  void AllPanel_Out();
  void AllPanel_In();
  void Hide_Settings() { showCornerButtons(false); }
  void Show_Settings() { showCornerButtons(true); }
  void showCornerButtons(bool shown);

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchLost(const Touch& touch) override;
  void onKeyReleased(Key key) override;
  void letGo();

  void CheckViewDone();
  void Compete_particle();

  void Reset_Action();
  void Level_Action();
  void Nextt_Action();
  void beginLeaving(Node& button, void (Makeup_View::*navigate)());
  void Navigate_To_Level() { exportAndOpen(Destination::Hub); }
  void Navigate_To_Dressup() { exportAndOpen(Destination::DressUp); }
  void exportAndOpen(Destination destination);

  StudioGirl* Char_Layer = nullptr;
  DrawMakeover* Makeover = nullptr;
  BottomBar* Bar_Layer = nullptr;
  PerTool<SidePanel*> panels_;
  HandTools* handTools_ = nullptr;
  PaintSupply* paintSupply_ = nullptr;
  StudioVoice* voice_ = nullptr;
  Slider* Hue_Slider = nullptr;
  MenuItem* Reset_Button = nullptr;
  MenuItem* Home_Button = nullptr;
  MenuItem* Next_Button = nullptr;
  ParticleSetup* Particle_Layer = nullptr;
  LoadingOverlay* Loading_Layer = nullptr;

  /// The steps done in this visit. Nothing takes one back, not even a reset.
  PerTool<bool> Tool_Used;
  bool completed_ = false;
};

}  // namespace glimmer

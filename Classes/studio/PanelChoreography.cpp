/*
 * Turns requests about all panels into slides of single ones, with the sounds that go with them.
 * The bar is asked which tool is active each time a panel comes in, so a switch must reach the bar
 * first.
 */
#include "studio/PanelChoreography.h"

#include "platform/audio/Audio.h"

namespace glimmer {

namespace {

constexpr float kPanelArrivalDelay = 0.5f;

}  // namespace

void PanelChoreography::soundTheChangeOver() {
  S_Panel_Out();
  scheduleOnce(&PanelChoreography::S_Panel_In, kPanelArrivalDelay);
}

void PanelChoreography::S_Panel_Out() { audio().play("Tool Entry & Exit 1.mp3"); }

void PanelChoreography::slideInActivePanel() {
  // The entries follow the order of StudioTool; one out of place would bring in another tool's
  // panel.
  static constexpr PerTool<void (PanelChoreography::*)()> kSlideIn{
      {&PanelChoreography::Hair_Panel_In, &PanelChoreography::EyeBall_Panel_In, &PanelChoreography::Lipstick_Panel_In,
       &PanelChoreography::EyeShadow_Panel_In, &PanelChoreography::EyeLash_Panel_In,
       &PanelChoreography::Blush_Panel_In}};
  (this->*kSlideIn[Bar_Layer.activeTool()])();
}

void PanelChoreography::Hide_AllSidePanel() {
  Hair_Panel_Out();
  EyeBall_Panel_Out();
  Lipstick_Panel_Out();
  Blush_Panel_Out();
  EyeLash_Panel_Out();
  EyeShadow_Panel_Out();
}

void PanelChoreography::Reset_AllSidePanel() {
  Reset_Hair_Panel();
  Reset_EyeBall_Panel();
  Reset_Lipstick_Panel();
  Reset_Blush_Panel();
  Reset_EyeLash_Panel();
  Reset_EyeShadow_Panel();
}

void PanelChoreography::AllPanel_Out() {
  audio().play("Panel Exit.mp3");
  Bar_Layer.slideOut();
  Hide_AllSidePanel();
}

void PanelChoreography::AllPanel_In() {
  audio().play("Panel Entry.mp3");
  Bar_Layer.slideIn();
  // Only the active tool's panel returns; the other five stay out.
  slideInActivePanel();
}

}  // namespace glimmer

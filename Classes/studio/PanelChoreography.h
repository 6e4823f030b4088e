#pragma once

#include "studio/BottomBar.h"
#include "studio/SidePanel.h"

namespace glimmer {

/// Moves the tool bar and the side panels together: the active tool's panel in view, the others out, and all of
/// them out of the way while a tool is held.
class PanelChoreography : public Node {
 public:
  PanelChoreography(BottomBar& bar, const PerTool<SidePanel*>& panels) : Bar_Layer(bar), panels_(panels) {}

  /// The sound of a panel that leaves now, and of the one that arrives half a second later.
  void soundTheChangeOver();
  void slideInActivePanel();
  void Hide_AllSidePanel();
  void Reset_AllSidePanel();
  void AllPanel_Out();
  void AllPanel_In();

 private:
  void S_Panel_Out();
  void S_Panel_In() { S_Panel_Out(); }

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

  BottomBar& Bar_Layer;
  PerTool<SidePanel*> panels_;
};

}  // namespace glimmer

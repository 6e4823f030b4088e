#pragma once

#include "studio/PagedPanel.h"
#include "studio/StudioTool.h"

namespace glimmer {

/// The six tool buttons along the bottom edge, two to a page. It starts with the hair tool active.
class BottomBar : public PagedPanel {
 public:
  /// `toolSwitched` hears of a tap on any tool but the active one.
  BottomBar(InputLock lockInput, std::function<void(StudioTool)> toolSwitched);

  StudioTool activeTool() const { return Active_Tool; }

 private:
  void addToolButton(StudioTool tool);
  void Action_BottomPanel(StudioTool tool);
  MenuItem& button(StudioTool tool) { return *Items[static_cast<size_t>(tool)]; }

  std::function<void(StudioTool)> toolSwitched_;
  StudioTool Active_Tool = StudioTool::Hair;
};

}  // namespace glimmer

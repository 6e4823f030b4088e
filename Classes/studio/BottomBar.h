#pragma once

#include "studio/PagedPanel.h"
#include "studio/Tool.h"

namespace glimmer {

/// The six tool buttons along the bottom edge, two to a page. It starts with the hair tool active.
class BottomBar : public PagedPanel {
 public:
  /// `toolSwitched` hears of a tap on any tool but the active one.
  BottomBar(InputLock lockInput, std::function<void(Tool)> toolSwitched);

  Tool activeTool() const { return Active_Tool; }

 private:
  void addToolButton(Tool tool);
  void Action_BottomPanel(Tool tool);
  MenuItem& button(Tool tool) { return *Items[static_cast<size_t>(tool)]; }

  std::function<void(Tool)> toolSwitched_;
  Tool Active_Tool = Tool::Hair;
};

}  // namespace glimmer

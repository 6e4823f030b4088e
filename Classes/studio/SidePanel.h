#pragma once

#include "studio/PagedPanel.h"
#include "studio/StudioTool.h"

namespace glimmer {

/// A tool's items at the right edge, three to a page. The chosen one wobbles. It starts out of view, with the
/// choice kept from the last visit.
class SidePanel : public PagedPanel {
 public:
  /// The first tile, which takes the item off.
  static constexpr int kNone = 0;

  /// A tap chooses nothing by itself: that is up to `itemTapped`.
  SidePanel(StudioTool tool, InputLock lockInput, const std::function<void(int item)>& itemTapped);

  int chosen() const { return Chosen; }
  void choose(int item);

  void backToFirstPage();
  /// Back to the first page, with nothing chosen.
  void reset();

 private:
  void onPageOpened() override { wobbleChosen(); }
  void wobbleChosen();
  void stillAllItems();

  int Chosen;
};

}  // namespace glimmer

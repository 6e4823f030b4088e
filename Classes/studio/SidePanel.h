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

  /// What sets one panel apart from the others.
  struct Config {
    StudioTool tool;
    const char* thumbnailPattern;
    /// The numbers of the thumbnails that follow the none tile.
    std::vector<int> thumbnails;
    float pageTurnLock;
    /// What the log calls the none tile; the items count on from it.
    int firstTag;
    const char* logLine = "Tag= {}";
    Vec2 Down_Pos{709, 300};
  };

  /// A tap chooses nothing by itself: that is up to `itemTapped`.
  SidePanel(const Config& config, InputLock lockInput, const std::function<void(int item)>& itemTapped);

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

SidePanel::Config Create_Hair_Panel_Config();
SidePanel::Config Create_EyeBall_Panel_Config();
SidePanel::Config Create_Lipstick_Panel_Config();
SidePanel::Config Create_Blush_Panel_Config();
SidePanel::Config Create_EyeLash_Panel_Config();
SidePanel::Config Create_EyeShadow_Panel_Config();

}  // namespace glimmer

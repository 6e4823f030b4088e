#include "studio/SidePanel.h"

#include <fmt/core.h>

#include "common/Buttons.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

struct PanelRow {
  const char* thumbnailPattern;
  /// The numbers of the thumbnails that follow the none tile.
  std::vector<int> thumbnails;
  float pageTurnLock;
  /// What the log calls the none tile; the items count on from it.
  int firstTag;
  const char* logLine = "Tag= {}";
  float downArrowX = 709;
};

const PanelRow& rowOf(StudioTool tool) {
  static const std::vector<int> kOneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  static const PerTool<PanelRow> kRows{{{
      {"Makeup_Hair_Thumb_{}.png", {1, 2, 3, 10, 5, 6, 7, 8, 9}, 1, 103, "Tag = {}", 708},
      {"Makeup_EyeBall_Thumb_{}.png", kOneToTen, 1, 203},
      {"Makeup_Lip_Thumb_{}.png", {2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.5f, 303},
      {"Makeup_EyeShadow_Thumb_{}.png", kOneToTen, 0.5f, 3003},
      {"Makeup_EyeLash_Thumb_{}.png", kOneToTen, 0.5f, 603},
      {"Makeup_blush_thumb_{}.png", kOneToTen, 0.5f, 503},
  }}};
  return kRows[tool];
}

std::string thumbnail(const PanelRow& row, int item) {
  if (item == SidePanel::kNone) return "Common_NON.png";
  return fmt::format(fmt::runtime(row.thumbnailPattern), row.thumbnails[item - 1]);
}

constexpr int kPageSize = 3;
constexpr std::array<Vec2, kPageSize> kSlots{{{710, 720}, {710, 555}, {710, 390}}};
constexpr Vec2 kOutOfView{1024, 0};
constexpr float kAtOnce = 0.01f;

}  // namespace

SidePanel::SidePanel(StudioTool tool, InputLock lockInput, const std::function<void(int)>& itemTapped)
    : PagedPanel({kPageSize, {1, 1}, kOutOfView, rowOf(tool).pageTurnLock}, std::move(lockInput)),
      Chosen(keptChoice(tool)) {
  const PanelRow& row = rowOf(tool);
  setPosition(kOutOfView);
  setScaleY(BtnScaleY);
  createSprite(*this, "Makeup_side_panel.png", {689, 544});
  for (int item = kNone; item <= std::ssize(row.thumbnails); ++item) {
    addItem(thumbnail(row, item), kSlots[item % kPageSize], [&row, item, itemTapped] {
      logDiagnostic(fmt::runtime(row.logLine), row.firstTag + item);
      itemTapped(item);
    });
  }
  addArrows({"Makeup_up.png", {709, 790}, {0.5f, 0}}, {"Makeup_dwon.png", {row.downArrowX, 300}, {0.5f, 1}});
  wobbleChosen();
}

void SidePanel::choose(int item) {
  stillAllItems();
  Chosen = item;
  item == kNone ? bounce(*Items[kNone]) : wobbleChosen();
}

void SidePanel::backToFirstPage() { openPage(0, kAtOnce); }

void SidePanel::reset() {
  stillAllItems();
  Chosen = kNone;
  backToFirstPage();
}

void SidePanel::wobbleChosen() {
  if (Chosen != kNone) Items[Chosen]->run(wobble());
}

void SidePanel::stillAllItems() {
  for (MenuItem* item : Items) {
    item->stopActions();
    item->setRotation(0);
  }
}

}  // namespace glimmer

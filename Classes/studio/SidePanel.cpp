/*
 * Describes the six side panels as data and builds them all with one constructor. Each has an item
 * for none in front of its thumbnails, so an item's number is its index in Items and one more than
 * its index in the thumbnails. The chosen item wobbles until another is chosen or the panel is
 * reset.
 */
#include "studio/SidePanel.h"

#include <fmt/core.h>

#include "common/Buttons.h"
#include "common/GameState.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

const std::vector<int> kOneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr float kLongTurn = 1;
constexpr float kShortTurn = 0.5f;

std::string Item_Image(const SidePanel::Config& config, int item) {
  if (item == SidePanel::kNone) return "Common_NON.png";
  return fmt::format(fmt::runtime(config.thumbnailPattern), config.thumbnails[item - 1]);
}

constexpr int kPageSize = 3;
constexpr std::array<Vec2, kPageSize> Item_Pos{{{710, 720}, {710, 555}, {710, 390}}};
constexpr Vec2 Up_Pos{709, 790};
constexpr Vec2 kOutOfView{1024, 0};
constexpr float kAtOnce = 0.01f;

}  // namespace

SidePanel::Config Create_Hair_Panel_Config() {
  // The fourth thumbnail is picture 10, so hair item 4 shows "Makeup_Hair_Thumb_10.png" and logs
  // "Tag = 107", from 103 + 4.
  return {StudioTool::Hair, "Makeup_Hair_Thumb_{}.png", {1, 2, 3, 10, 5, 6, 7, 8, 9}, kLongTurn, 103, "Tag = {}",
          {708, 300}};
}

SidePanel::Config Create_EyeBall_Panel_Config() {
  return {StudioTool::EyeLens, "Makeup_EyeBall_Thumb_{}.png", kOneToTen, kLongTurn, 203};
}

SidePanel::Config Create_Lipstick_Panel_Config() {
  return {StudioTool::Lipstick, "Makeup_Lip_Thumb_{}.png", {2, 3, 4, 5, 6, 7, 8, 9, 10}, kShortTurn, 303};
}

SidePanel::Config Create_Blush_Panel_Config() {
  return {StudioTool::Blush, "Makeup_blush_thumb_{}.png", kOneToTen, kShortTurn, 503};
}

SidePanel::Config Create_EyeLash_Panel_Config() {
  return {StudioTool::EyeLash, "Makeup_EyeLash_Thumb_{}.png", kOneToTen, kShortTurn, 603};
}

SidePanel::Config Create_EyeShadow_Panel_Config() {
  return {StudioTool::EyeShadow, "Makeup_EyeShadow_Thumb_{}.png", kOneToTen, kShortTurn, 3003};
}

SidePanel::SidePanel(const Config& config, InputLock lockInput, const std::function<void(int)>& itemTapped)
    : PagedPanel({kPageSize, {1, 1}, kOutOfView, config.pageTurnLock}, std::move(lockInput)),
      Chosen(keptChoice(config.tool)) {
  setPosition(kOutOfView);
  setScaleY(BtnScaleY);
  createSprite(*this, "Makeup_side_panel.png", {689, 544});
  // Ten thumbnails make eleven items, 0 to 10, on four pages. Item 10 takes the middle place, as
  // 10 % 3 = 1.
  for (int item = kNone; item <= std::ssize(config.thumbnails); ++item) {
    addItem(Item_Image(config, item), Item_Pos[item % kPageSize],
            [logLine = config.logLine, tag = config.firstTag + item, item, itemTapped] {
              logDiagnostic(fmt::runtime(logLine), tag);
              itemTapped(item);
            });
  }
  addArrows({"Makeup_up.png", Up_Pos, {0.5f, 0}}, {"Makeup_dwon.png", config.Down_Pos, {0.5f, 1}});
  // A choice kept from before wobbles from the start, which needs the items to exist.
  wobbleChosen();
}

void SidePanel::choose(int item) {
  // Comes first, or the item chosen before would go on wobbling beside the new one.
  stillAllItems();
  Chosen = item;
  if (item == kNone) {
    bounce(*Items[kNone]);
  } else {
    wobbleChosen();
  }
}

void SidePanel::backToFirstPage() { openPage(0, kAtOnce); }

void SidePanel::reset() {
  stillAllItems();
  // Cleared before the page opens, so whatever opening it sets off finds no choice.
  Chosen = kNone;
  backToFirstPage();
}

void SidePanel::wobbleChosen() {
  if (Chosen != kNone) Items[Chosen]->run(wobble());
}

void SidePanel::stillAllItems() {
  for (MenuItem* item : Items) {
    item->stopActions();
    // A wobble can be stopped in mid-swing, which would leave the item tilted.
    item->setRotation(0);
  }
}

}  // namespace glimmer

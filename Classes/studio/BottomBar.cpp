/*
 * Builds one button per tool and keeps the active one greyed out. A tap on another button moves
 * the grey over, bounces the new button and then tells the owner, while paging and sliding are
 * left to the base class.
 */
#include "studio/BottomBar.h"

#include "common/Buttons.h"
#include "common/GameState.h"

namespace glimmer {

namespace {

struct ToolButton {
  const char* Tool_Image;
  Vec2 Tool_Pos;
  /// In the button's own space.
  Vec2 shadow;
  float shadowScale = 1;
};

// Each pair of rows is one page, so the left and right places repeat: only one page is at full
// size at a time.
constexpr PerTool<ToolButton> kButtons{{{
    {"Makeup_Panel_Comb.png", {224, 35}, {111, 35}, 1.2f},
    {"Makeup_Panel_eyebox.png", {523, 35}, {125, 35}, 1.5f},
    {"Makeup_Panel_lipstick.png", {227, 45}, {65, 10}},
    {"Makeup_Panel_eyeshadowbox_1.png", {530, 30}, {85, 25}},
    {"Makeup_Panel_EyeLash_1.png", {220, 44}, {90, 10}, 1.3f},
    {"Makeup_Panel_blushbox_1.png", {536, 30}, {80, 20}},
}}};

constexpr Vec2 Prev_Pos{109, 100};
constexpr Vec2 Next_Pos{659, 100};
constexpr Vec2 kButtonScale{1, BtnScaleY};
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr int kBehindButton = -1;

}  // namespace

BottomBar::BottomBar(InputLock lockInput, std::function<void(StudioTool)> toolSwitched)
    : PagedPanel({.Page_Size = 2, .itemScale = kButtonScale, .outOfView = {0, -500}, .pageTurnLock = 0.5f},
                 std::move(lockInput)),
      toolSwitched_(std::move(toolSwitched)) {
  createSprite(*this, "Spa_Bottom_panel.png", {kDesignCentre.x, 0}).setAnchor(kBottomCentre);
  // button() uses the tool's enum value as an index into Items, so kTools has to run in enum
  // order.
  for (const StudioTool tool : kTools) addToolButton(tool);
  addArrows({"Makeup_pre.png", Prev_Pos, {1, 0.5f}}, {"Makeup_next.png", Next_Pos, {0, 0.5f}});
  button(Active_Tool).setOpacity(kGreyedOut);
}

void BottomBar::addToolButton(StudioTool tool) {
  const ToolButton& row = kButtons[tool];
  MenuItem& item = addItem(row.Tool_Image, row.Tool_Pos, [this, tool] { Action_BottomPanel(tool); });
  item.setAnchor(kBottomCentre);
  createSprite(item, "Makeup_shadow.png", row.shadow, kBehindButton).setScale(row.shadowScale);
}

void BottomBar::Action_BottomPanel(StudioTool tool) {
  if (tool == Active_Tool) return;
  // The old button is restored while Active_Tool still names it.
  button(Active_Tool).setOpacity(kOpaque);
  Active_Tool = tool;
  button(tool).setOpacity(kGreyedOut);
  bounce(button(tool), kButtonScale);
  // Told last, so that a listener who asks for activeTool() gets the new tool.
  toolSwitched_(tool);
}

}  // namespace glimmer

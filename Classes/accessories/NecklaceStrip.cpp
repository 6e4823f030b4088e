/*
 * Lays out the tool buttons and one row of thumbnails per tool, and moves thumbnails out of the
 * strip and back. The thumbnails of all four tools exist from the start at scale 0, and the pager
 * is handed the list of the selected tool. After a change of tool or page showFrames must follow,
 * because it counts the thumbnails that the pager then has on view.
 */
#include "accessories/NecklaceStrip.h"

#include "platform/kit/HintAnimation.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr float kFrameY = -45;
// Higher than the gem popup, which PendleView puts at 10, while the thumbnails stay below it at 5
// or less.
constexpr int kArrowZ = 25;
constexpr float kRockAngle = 10;
constexpr float kRockSeconds = 0.5f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kReappearSeconds = 0.1f;

struct ToolRow {
  Vec2 button;
  int itemCount;
  int thumbZ;
  float thumbY = kFrameY;
  /// Where a thumbnail comes to rest after a drag.
  float returnY = kFrameY;
};

// Rows are in the order of the tools' values, as indexOf expects: value 3, the stones, gives row
// 2, with 20 items.
constexpr ToolRow kToolRows[]{
    {{60, 624}, 10, 0},
    {{60, 509}, 10, 0},
    {{60, 394}, 20, 5, -64, -65},
    {{60, 279}, 10, 3},
};

Vec2 stripPlace(int item, float y) { return {147 + 150 * ThumbPager::columnOf(item), y}; }

ActionPtr wayHome(NecklaceTool tool, int item) {
  return moveTo(kReturnSeconds, stripPlace(item, kToolRows[indexOf(tool)].returnY));
}

void rockOnly(Sprite& chosen, std::span<Sprite* const> all) {
  // The chosen sprite is stopped too, so that a repeated tap does not set a second rocking on top
  // of the first.
  for (Sprite* sprite : all) HintAnimation::stopRotateEffect(*sprite);
  chosen.run(forever(sequence(rotateBy(kRockSeconds, -kRockAngle), rotateBy(kRockSeconds, kRockAngle))));
}

}  // namespace

NecklaceStrip::NecklaceStrip(Node& layer)
    : pager_(createSprite(layer, "Makeup_pre.png", {50, 68}, kArrowZ),
             createSprite(layer, "Makeup_next.png", {705, 68}, kArrowZ)) {
  createSprite(layer, "view4Downpanel.png", {383, -47});
  for (int frame = 1; frame <= ThumbPager::kColumns; ++frame) {
    stripFrames[frame - 1] = &createSprite(layer, "Down_Button.png", stripPlace(frame, kFrameY));
  }
  for (const NecklaceTool tool : kNecklaceTools) createTool(layer, tool);
  pager_.showFirstPage(thumbs_[indexOf(selectedTool)]);
  showFrames();
}

void NecklaceStrip::createTool(Node& layer, NecklaceTool tool) {
  const size_t index = indexOf(tool);
  const ToolRow& row = kToolRows[index];
  toolButtons[index] = &createSprite(layer, fmt::format("view4menu{}.png", static_cast<int>(tool)), row.button);
  for (int item = 1; item <= row.itemCount; ++item) {
    Sprite& thumb = createSprite(layer, thumbPicture(tool, item), stripPlace(item, row.thumbY), row.thumbZ);
    thumb.setScale(0);
    thumbs_[index].push_back(&thumb);
  }
}

std::optional<NecklaceTool> NecklaceStrip::toolAt(Vec2 point) const {
  for (const NecklaceTool tool : kNecklaceTools) {
    if (toolButtons[indexOf(tool)]->hit(point)) return tool;
  }
  return std::nullopt;
}

void NecklaceStrip::selectTool(NecklaceTool tool) {
  selectedTool = tool;
  rockOnly(*toolButtons[indexOf(tool)], toolButtons);
  pager_.showFirstPage(thumbs_[indexOf(tool)]);
  showFrames();
}

void NecklaceStrip::turnPage(ThumbPager::Arrow arrow) {
  pager_.turnPage(arrow);
  showFrames();
}

void NecklaceStrip::showFrames() {
  // A chain's thumbnail has its frame drawn in.
  const size_t framed = selectedTool == NecklaceTool::Chains ? 0 : pager_.thumbsOnView().size();
  // With three thumbnails on view, columns 0 to 2 keep their frames and any others are hidden.
  for (size_t column = 0; column < stripFrames.size(); ++column) stripFrames[column]->setVisible(column < framed);
}

void NecklaceStrip::markChosen(int item) { rockOnly(thumb(selectedTool, item), thumbs_[indexOf(selectedTool)]); }

void NecklaceStrip::carry(NecklaceTool tool, int item, Vec2 point) {
  thumb(tool, item).setPosition(point);
  // The thumbnail itself is what travels, so a stone swaps to its loose picture here; sendHome
  // restores the thumbnail picture.
  if (tool == NecklaceTool::Stones) thumb(tool, item).setPicture(looseStonePicture(item));
}

void NecklaceStrip::sendHome(NecklaceTool tool, int item) {
  thumb(tool, item).setPicture(thumbPicture(tool, item));
  thumb(tool, item).run(wayHome(tool, item));
}

void NecklaceStrip::sendHomeUnseen(NecklaceTool tool, int item) {
  thumb(tool, item).setOpacity(0);
  // Travels unseen for 0.2 seconds, then fades in for 0.1.
  thumb(tool, item).run(sequence(wayHome(tool, item), fadeTo(kReappearSeconds, kOpaque)));
}

}  // namespace glimmer

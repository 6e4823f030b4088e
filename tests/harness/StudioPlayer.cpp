/*
 * Taps tool buttons and tiles at fixed points, which are right only while their page shows, so the
 * bar and the panel are turned to that page first. Applying a paint tool then drags it from its
 * rest over the area it colours. Each of these taps waits for the input to be enabled again before
 * the next.
 */
#include "harness/StudioPlayer.h"

#include <stdexcept>

namespace glimmer {

namespace {

constexpr PerTool<const char*> kButtonPictures{{"Makeup_Panel_Comb.png", "Makeup_Panel_eyebox.png",
                                                "Makeup_Panel_lipstick.png", "Makeup_Panel_eyeshadowbox_1.png",
                                                "Makeup_Panel_EyeLash_1.png", "Makeup_Panel_blushbox_1.png"}};

/// The part of the screen that a tool colours, and the way from the finger to the tool's tip.
struct Reach {
  Rect area;
  Vec2 tip;
};

// The first two tools have no area; the others list a corner and a size, then the offset of the
// tip from the finger.
constexpr PerTool<Reach> kReaches{{{
    {},
    {},
    {{{320, 350}, {124, 32}}, {0, 120}},
    {{{210, 445}, {340, 96}}, {-25, 122}},
    {{{204, 437}, {350, 96}}, {0, 158}},
    {{{224, 383}, {310, 64}}, {-10, 111}},
}}};

// The areas are 32, 64 or 96 high, so rows this far apart end exactly on the far edge.
constexpr float kRowSpacing = 32;
constexpr int kBarPages = 3;
constexpr int kTilesPerPage = 3;

}  // namespace

Vec2 StudioPlayer::buttonOf(StudioTool tool) { return {static_cast<int>(tool) % 2 == 0 ? 224 : 530, 100}; }

Vec2 StudioPlayer::tileOf(int item) { return {710, 678 - 132 * (item % kTilesPerPage)}; }

std::vector<Vec2> StudioPlayer::pathOver(StudioTool tool) {
  const auto& [area, tip] = kReaches[tool];
  std::vector<Vec2> path;
  float from = area.origin.x;
  float to = area.farCorner().x;
  for (float y = area.origin.y; y <= area.farCorner().y; y += kRowSpacing) {
    // Every other row runs back, so the stroke is one unbroken snake. For the third tool the
    // finger goes through (320, 230), (444, 230), (444, 262) and (320, 262).
    path.insert(path.end(), {Vec2(from, y) - tip, Vec2(to, y) - tip});
    std::swap(from, to);
  }
  return path;
}

void StudioPlayer::turnBarTo(StudioTool tool) {
  for (int turns = 0; !game_.shows(kButtonPictures[tool]); ++turns) {
    if (turns == kBarPages) throw std::runtime_error("the tool bar does not turn");
    // An earlier tool in view means that the wanted one lies further on.
    const bool ahead = std::ranges::any_of(
        kTools, [&](StudioTool earlier) { return earlier < tool && game_.shows(kButtonPictures[earlier]); });
    tapAndWait(Game::centreOf(game_.sprite(ahead ? "Makeup_next.png" : "Makeup_pre.png")));
  }
}

void StudioPlayer::pickTool(StudioTool tool) {
  turnBarTo(tool);
  tapAndWait(buttonOf(tool));
}

void StudioPlayer::choose(StudioTool tool, int item) {
  pickTool(tool);
  // Going up to the first page makes the count below right: item 4 needs 4 / 3 = 1 turn and is
  // then tile 4 % 3 = 1 of its page.
  const Sprite& up = game_.sprite("Makeup_up.png");
  while (up.opacity() == kOpaque) tapAndWait(Game::centreOf(up));
  for (int page = 0; page < item / kTilesPerPage; ++page) tapAndWait(Game::centreOf(game_.sprite("Makeup_dwon.png")));
  tapAndWait(tileOf(item));
}

void StudioPlayer::slideHue(float fraction) {
  const Sprite& track = game_.sprite("hue_slider.png");
  game_.drag(Game::centreOf(game_.sprite("hue_slider_scroll_btn_sel.png")),
             {transformed(track.toScreen(), track.size() * Vec2(fraction, 0.5f))});
}

void StudioPlayer::paint(StudioTool tool) {
  game_.drag(kToolRest, pathOver(tool));
  game_.wait(0.6s);
}

void StudioPlayer::apply(StudioTool tool, int item) {
  choose(tool, item);
  if (paintTool(tool) && item != 0) paint(tool);
}

void StudioPlayer::doWholeMakeover(int item) {
  for (const StudioTool tool : kTools) apply(tool, item);
}

void StudioPlayer::leaveBy(Vec2 button) {
  game_.tap(button);
  game_.wait(1.1s);
  while (director().changingScene()) game_.step();
}

void StudioPlayer::tapAndWait(Vec2 point) {
  game_.tap(point);
  game_.wait(0.55s);
  while (!input().enabled()) game_.step();
}

}  // namespace glimmer

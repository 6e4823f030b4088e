/*
 * Shows the counter's pages of icons and moves each tool between its icon and its in-hand sprite.
 * Both sprites exist from the start: an icon is hidden by scale 0, and an in-hand sprite waits at
 * kParked. takeOut, carry and then flyHome, putBack or putAway make up one use of a tool. Delayed
 * actions finish the return, so methods that change a tool's state at once stop its running
 * actions first. Opacity is kept apart from scale and tells whether an icon or arrow can be used.
 */
#include "spa/ToolTray.h"

#include "common/Buttons.h"
#include "common/GameState.h"
#include "platform/kit/SoundAction.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Layer.h"

namespace glimmer {

namespace {

using enum SpaTool;

// Must agree with the pages named in kIcons, since createIcons looks up each icon's layer with
// `at`.
constexpr int kPages[]{1, 2, 4, 5, 6, 7};
constexpr int kFirstPage = 1;
constexpr int kMissingPage = 3;
constexpr int kGroomingPage = 5;
constexpr int kLastPage = 7;

struct Icon {
  SpaTool tool;
  int page;
  const char* picture;
  Vec2 place;
  int zOrder = 1;
};

constexpr Icon kIcons[]{
    {RedCream, 1, "SV_redcream.png", {240, 180}},
    {RedBrush, 1, "SV_redbrush.png", {220, 198}},
    {FirstShower, 1, "SV_shower.png", {583, 175}},
    {FirstTowel, 1, "SV_towel.png", {419, 108}},
    {YellowCream, 2, "SV_yellowcream.png", {180, 130}},
    {YellowBrush, 2, "SV_yellowbrush.png", {200, 135}},
    {SecondShower, 2, "SV_shower.png", {583, 175}},
    {SecondTowel, 2, "SV_towel.png", {419, 123}},
    {CucumberPlate, 4, "SV_CucumberPlate.png", {335, 84}},
    {LeftCucumber, 4, "SV_Cucumberon-plate.png", {300, 90}},
    {RightCucumber, 4, "SV_Cucumberon-plateR.png", {380, 90}},
    {CucumberShower, 4, "SV_shower.png", {583, 175}},
    {PimpleRemover, 5, "SV_pimple_pin_s.png", {410, 74}, 0},
    {PimpleDotRemover, 5, "SV_pimple_dot_remover.png", {642, 150}, 2},
    {Tweezers, 5, "SV_tweezers_s.png", {160, 94}, 0},
    {EyeCreamPlate, 6, "SV_Eyecream_plate.png", {250, 100}},
    {LeftPatch, 6, "SV_leftEyeCreamonplate.png", {240, 120}},
    {RightPatch, 6, "SV_rightEyeCreamonplate.png", {270, 120}},
    {Spray, 6, "SV_spray_bottle.png", {550, 180}},
    {GlowBottle, 7, "SV_glow_bottel.png", {250, 150}},
    {GlowSponge, 7, "SV_glow_sponge.png", {238, 150}},
    {ShinerBottle, 7, "SV_shiner1.png", {530, 170}},
    {ShinerSponge, 7, "SV_shinerSponge.png", {540, 160}},
};

struct Shadow {
  SpaTool tool;
  Vec2 placeInIcon;
  Vec2 scale;
  const char* picture = "Eye_Pouch-copy_s.png";
};

constexpr Shadow kShadows[]{
    {RedCream, {58, 33}, {0.3f, 0.3f}},
    {RedBrush, {173, 38}, {0.5f, 0.5f}},
    {FirstShower, {133, 29}, {0.3f, 0.3f}},
    {FirstTowel, {71, 35}, {0.5f, 0.5f}},
    {YellowCream, {128, 58}, {0.8f, 0.8f}},
    {SecondShower, {114, 28}, {0.3f, 0.3f}},
    {SecondTowel, {71, 35}, {0.5f, 0.5f}},
    {CucumberPlate, {120, 63}, {0.8f, 1}},
    {CucumberShower, {116, 28}, {0.3f, 0.3f}},
    {PimpleRemover, {116, 49}, {0.7f, 0.5f}},
    {PimpleDotRemover, {65, 47}, {0.6f, 0.6f}},
    {Tweezers, {115, 39}, {0.7f, 0.5f}},
    {EyeCreamPlate, {151, 60}, {0.6f, 1}},
    {Spray, {72, 121}, {0.5f, 1}, "SV_shinerSponge-Shadow.png"},
    {GlowBottle, {122, 124}, {1, 1}, "SV_glow_Sponge-shadow.png"},
    {ShinerBottle, {102, 119}, {1, 1}, "SV_shinerSponge-Shadow.png"},
};

// Only tools with a row here can be picked up, which leaves the creams, plates and bottles as
// decoration. takeOut and carry look their tool up here too, so it must have a row.
struct InHand {
  SpaTool tool;
  const char* picture;
  Vec2 anchor;
  int zOrder;
  Vec2 offsetFromFinger;
  float scaleY = 1;
};

/// Where icons overlap, the first of these is picked up.
constexpr InHand kInHand[]{
    {RedBrush, "SV_redbrush.png", {0.8f, 0.2f}, 30, {-10, 20}},
    {FirstShower, "SV_moving_shower.png", {0.35f, 0.8f}, 30, {-10, 150}},
    {FirstTowel, "SV_Towel-use.png", {0.5f, 0}, 30, {0, 30}},
    {YellowBrush, "SV_yellowbrush.png", {0.8f, 0.2f}, 30, {0, 30}},
    {SecondShower, "SV_moving_shower.png", {0.35f, 0.8f}, 30, {-10, 150}},
    {SecondTowel, "SV_Towel-use.png", {0.5f, 0}, 30, {0, 30}},
    {LeftCucumber, "SV_Cucumberuse.png", {0.5f, 0}, 28, {0, 30}, kTrueScaleY},
    {RightCucumber, "SV_Cucumberuse.png", {0.5f, 0}, 28, {0, 30}, kTrueScaleY},
    {CucumberShower, "SV_moving_shower.png", {0.35f, 0.8f}, 30, {-10, 150}},
    {PimpleRemover, "SV_moving_pimple_remover.png", {0.7f, 0.4f}, 28, {0, 70}},
    {PimpleDotRemover, "SV_moving_pimple_dot_remover.png", {0.7f, 0.4f}, 28, {0, 70}},
    {Tweezers, "SV_tweezers_u12.png", {0.3f, 0.2f}, 30, {0, 30}},
    {LeftPatch, "SV_leftEyeCream.png", {0.5f, 0}, 30, {0, 80}},
    {RightPatch, "SV_rightEyeCream.png", {0.5f, 0}, 30, {0, 80}},
    {Spray, "SV_spray_MASK1.png", {0.5f, 0}, 28, {0, 30}},
    {GlowSponge, "SV_glow_sponge.png", {0.5f, 0}, 28, {0, 60}},
    {ShinerSponge, "SV_shinerSponge.png", {0.5f, 0}, 28, {0, 60}},
};

constexpr int kTrayZ = 25;
constexpr float kPopInDelay = 1;
constexpr float kPopInSoundSeconds = 0.16f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kArrowDipScale = 0.7f;
constexpr float kArrowDipSeconds = 0.2f;

int opacityFor(bool usable) { return usable ? kOpaque : kGreyedOut; }

bool isShower(SpaTool tool) { return tool == FirstShower || tool == SecondShower || tool == CucumberShower; }

}  // namespace

ToolTray::ToolTray(Node& stage) {
  createSprite(stage, "SV_Panel.png", {384, 100}, kTrayZ);
  nextArrow = &createSprite(stage, "SV_next.png", {705, 200}, kTrayZ);
  prevArrow = &createSprite(stage, "SV_Previous.png", {50, 200}, kTrayZ);
  nextArrow->setScaleY(BtnScaleY);
  prevArrow->setScaleY(BtnScaleY);
  // The tray opens on the first page, where there is nothing to go back to.
  prevArrow->setOpacity(kGreyedOut);

  createIcons(stage);
  createInHandSprites(stage);
}

void ToolTray::createIcons(Node& stage) {
  std::map<int, Layer*> pageLayers;
  for (const int page : kPages) pageLayers[page] = &createLayer(stage, kTrayZ);
  // It has no row in kIcons, so the scaling of icons passes it by and turnings of the page show or
  // hide it by visibility.
  jarAndCloths_ = &createSprite(*pageLayers.at(kGroomingPage), "Pimple_Dirt_Remover-copy_1.png", {600, 150});
  jarAndCloths_->setVisible(false);

  for (const Icon& row : kIcons) {
    Sprite& sprite = createSprite(*pageLayers.at(row.page), row.picture, row.place, row.zOrder);
    toolIcons[row.tool] = &sprite;
    // Every icon starts hidden, and those of the first page alone grow in, after 1 s. The rest
    // wait for Next_Previous_Touch.
    sprite.setScale(0);
    if (row.page != currentPage) continue;
    sprite.run(sequence(delay(kPopInDelay), together(SoundAction::create("Tool Entry & Exit 1.mp3", kPopInSoundSeconds),
                                                     scaleTo(kGrowSeconds, 1))));
  }
  // Shadows are children of their icons, so they shrink and grow with them. The icons must all
  // exist by now.
  for (const Shadow& row : kShadows) createSprite(icon(row.tool), row.picture, row.placeInIcon, -1).setScale(row.scale);

  // The towels stay greyed out until the shower that goes with them has wet her face.
  setUsable(FirstTowel, false);
  setUsable(SecondTowel, false);
}

void ToolTray::createInHandSprites(Node& stage) {
  for (const InHand& row : kInHand) {
    inHandSprites[row.tool] = &createSprite(stage, row.picture, kParked, row.zOrder);
    inHand(row.tool).setAnchor(row.anchor);
  }
}

SpaTool ToolTray::toolAt(Vec2 point) const {
  for (const InHand& row : kInHand) {
    const Sprite& candidate = icon(row.tool);
    // A shower is offered only when neither its icon nor its in-hand sprite has an action running,
    // so one that is growing in or flying home can't be taken.
    const bool unsettled = isShower(row.tool) && !(candidate.idle() && inHand(row.tool).idle());
    if (candidate.hit(point) && ready(candidate) && !unsettled) return row.tool;
  }
  return None;
}

void ToolTray::setUsable(SpaTool tool, bool usable) const { icon(tool).setOpacity(opacityFor(usable)); }

void ToolTray::takeOut(SpaTool tool, Vec2 finger) const {
  // An icon that is still growing in would come back.
  icon(tool).stopActions();
  icon(tool).setScale(0);

  const InHand& row = rowFor(tool, kInHand);
  Sprite& sprite = inHand(tool);
  // The sprite starts right at the finger; the row's offset comes in with the first carry.
  sprite.setPosition(finger);
  // Needed on every pick-up, because putBack ends by shrinking the sprite to 0.
  sprite.setScale({1, row.scaleY});
  sprite.setZOrder(row.zOrder);
}

void ToolTray::carry(SpaTool tool, Vec2 finger) const {
  inHand(tool).setPosition(finger + rowFor(tool, kInHand).offsetFromFinger);
}

void ToolTray::flyHome(SpaTool tool) const {
  // Runs side by side with the sequence from putBack, whose delay is as long as the flight: at 0.5
  // s the sprite arrives, is parked and shrunk, and the icon appears in its place.
  inHand(tool).run(moveTo(kFlightSeconds, icon(tool).position()));
  putBack(tool, kFlightSeconds);
}

void ToolTray::putBack(SpaTool tool, float seconds) const {
  // The steps of length 0 take effect as soon as the delay is over. Until then the sprite stays
  // free to be moved by another action, as in flyHome.
  inHand(tool).run(sequence(delay(seconds), moveTo(0, kParked), scaleTo(0, 0)));
  icon(tool).run(sequence(delay(seconds), scaleTo(0, 1)));
}

void ToolTray::putAway(SpaTool tool) const {
  // A flight or a delayed return still running would move the sprite again after it was parked.
  inHand(tool).stopActions();
  inHand(tool).setPosition(kParked);
}

bool ToolTray::canTurnPage(Arrow arrow, Vec2 point) const {
  const Sprite& sprite = spriteOf(arrow);
  // The arrow dips for 0.4 s in all, and until it is idle again a second touch on it turns no
  // page.
  return sprite.hit(point) && ready(sprite) && sprite.idle();
}

// Does not check the range itself, so canTurnPage has to be asked first; it is the greyed arrows
// that mark the ends.
void ToolTray::turnPage(Arrow arrow) {
  spriteOf(arrow).run(sequence(scaleTo(kArrowDipSeconds, kArrowDipScale), scaleTo(kArrowDipSeconds, {1, BtnScaleY})));
  const int direction = arrow == Arrow::Next ? 1 : -1;
  currentPage += direction;
  // Steps over the gap in the same direction: Next from 2 gives 3 and then 4, Previous from 4
  // gives 3 and then 2.
  if (currentPage == kMissingPage) currentPage += direction;
  Next_Previous_Touch();
}

void ToolTray::Next_Previous_Touch() const {
  for (const Icon& row : kIcons) {
    Sprite& sprite = icon(row.tool);
    // Drops a return still pending from putBack, which would otherwise bring the icon up on a page
    // where it doesn't belong. Opacity is left alone, so a greyed towel is still grey when its
    // page comes back.
    sprite.stopActions();
    sprite.setScale(0);
    if (row.page == currentPage) sprite.run(scaleTo(kGrowSeconds, 1));
  }
  jarAndCloths_->setVisible(currentPage == kGroomingPage);
  prevArrow->setOpacity(opacityFor(currentPage != kFirstPage));
  nextArrow->setOpacity(opacityFor(currentPage != kLastPage));
}

}  // namespace glimmer

/*
 * Stacks the girl's pictures and swaps her hair, her lens and the direction of her glance.
 * Children are added from back to front, so the order of calls in the constructor decides what
 * covers what. The kept choices are put on last, once the sprites they need exist.
 */
#include "studio/StudioGirl.h"

#include <fmt/core.h>

#include "common/GameState.h"

namespace glimmer {

namespace {

constexpr Vec2 Eye_Home{379, 604};
/// The point of the studio at which she looks straight ahead.
constexpr Vec2 kStraightAhead{312, 770};
constexpr float kGlancePerPoint = 0.0085f;

/// The part of every stroke offset that makes up for a tool being held above the finger.
constexpr float DrawIphone = 80;

constexpr const char* kEmptyPicture = "Default_Visit.png";
constexpr const char* kLinerPicture = "Makeup_Liner_Use_1.png";

std::string herOwn(const char* prefix) { return fmt::format("{}Def_{}.png", prefix, whichCharacter); }

// Hair style 3 gives "Makeup_Hair_Use_3.png"; 0 falls back on the picture of the current
// character, such as "Makeup_Hair_Use_Def_1.png" for character 1.
std::string itemPicture(const char* prefix, int item) {
  return item == 0 ? herOwn(prefix) : fmt::format("{}{}.png", prefix, item);
}

}  // namespace

StudioGirl::StudioGirl() {
  setScaleY(BtnScaleY);
  setPosition({0, 2 * (-10 - I5_Width)});

  createSprite(*this, "character_1_eye_back.png", Eye_Home);
  Eye_Lens = &addChild(std::make_unique<Sprite>());
  Eye_Lens->setPosition(Eye_Home);
  createSprite(*this, fmt::format("character_{}_Body.png", whichCharacter), kDesignCentre);
  createSprite(*this, kLinerPicture, {378.5f, 614});
  Makeover = &addChild(std::make_unique<DrawMakeover>());
  createMakeupLayers();
  Hair_Sprite = &addChild(std::make_unique<SpriteWithHue>());
  Hair_Sprite->setPosition({379, 465});
  Init_Maintain();
}

void StudioGirl::createMakeupLayers() {
  constexpr bool kShown = true;
  Makeover->create_Lips(herOwn("Makeup_Lip_Use_"), {382, 464});
  // The second number is 80 for the raised tool plus the layer's own part: 80 + 70 = 150 here, 80
  // + 117 = 197 for the lashes.
  Makeover->LipsDrawAdjustment(0, DrawIphone + 70);
  Makeover->create_EyeShadow(kEmptyPicture, {380, 623.5f});
  Makeover->EyeShadowDrawAdjustment(-25, DrawIphone + 72);
  Makeover->create_EyeLiner(kLinerPicture, {379, 614});
  Makeover->EyeLinerDrawAdjustment(0, DrawIphone + 91);
  Makeover->create_EyeLash(herOwn("Makeup_EyeLash_"), {379, 613}, kShown);
  Makeover->EyeLashDrawAdjustment(0, DrawIphone + 117);
  Makeover->create_Blush(kEmptyPicture, {379, 526});
  Makeover->BlushDrawAdjustment(-10, DrawIphone + 59);
  Makeover->create_EyeBrow(herOwn("Makeup_EyeBrow_"), {384, 650}, kShown);
  Makeover->EyeBrowDrawAdjustment(0, DrawIphone + 105);
}

// Only the hair, its hue and the lens are read back here; the makeup layers keep the pictures from
// createMakeupLayers().
void StudioGirl::Init_Maintain() {
  wearHair(state.HairFlag);
  setHairHue(state.HairFlagcolor);
  wearLens(state.EyeBallFlag);
}

void StudioGirl::wearHair(int style) { Hair_Sprite->setPicture(itemPicture("Makeup_Hair_Use_", style)); }

void StudioGirl::wearLens(int lens) { Eye_Lens->setPicture(itemPicture("Makeup_EyeBall_", lens)); }

void StudioGirl::Eye_Rotate(Vec2 point) {
  Eye_Lens->setPosition(Eye_Home + (point - kStraightAhead) * kGlancePerPoint);
}

void StudioGirl::StopEyeRotation() { Eye_Lens->setPosition(Eye_Home); }

}  // namespace glimmer

/*
 * Builds the hub scene and leads from it to the activities, the title scene and the language
 * popup. A tap on an activity's picture stores its number in `state.which_level`, plays a short
 * effect and opens the activity a second later from the table below. Each way out locks touch for
 * a while, so that no second tap interferes. While the popup is open, the scene ignores touches
 * and a released key closes the popup instead of leaving.
 */
#include "shell/LevelScreen.h"

#include "common/Buttons.h"
#include "common/GameState.h"
#include "common/Language.h"
#include "common/Navigation.h"
#include "common/SavedDesigns.h"
#include "common/TallLayout.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/TextureCache.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/RenderTexture.h"

namespace glimmer {

namespace {

// What sets one activity apart. The label fields matter only in languages other than English,
// whose boards carry no text of their own making here.
struct Level {
  Destination destination;
  Vec2 picture;
  Vec2 board;
  const char* labelKey;
  float labelSize = 20;
  float labelRaise = 5;
};

// The row decides the level's number: row 0 is level 1 and goes with LS_Level1.png and its board.
// Moving a row therefore means renumbering its pictures as well.
constexpr Level kLevels[]{
    {Destination::NecklaceDesign, {529, 209}, {520, 304}, "Necklace"},
    {Destination::Spa, {159, 284}, {80, 361}, "Spa"},
    {Destination::ShoeDesign, {619, 468}, {634, 564}, "Shoes"},
    {Destination::Studio, {219, 535}, {224, 616}, "Makeup", 20, 8},
    {Destination::Photo, {598, 719}, {635, 682}, "Camera"},
    {Destination::DressUp, {305, 821}, {354, 896}, "Dressup", 15},
};

constexpr Vec2 kTrees[]{{477, -65}, {251, -42}, {431, 542}, {93, 24},   {29, 354},  {383, 280},
                        {748, 209}, {708, 448}, {52, 742},  {578, 857}, {135, 821}, {740, 447},
                        {197, 861}, {115, 561}, {767, 638}, {703, 739}, {624, 801}};
constexpr Vec2 kFlowers[]{{533, 165}, {402, 161}, {58, 237}, {218, 579}};

constexpr int kCloudZ = 50;
constexpr int kPopupZ = 1000000;
constexpr Rgba kLabelContour{50, 90, 24, 255};
constexpr float kTreeSwayAngle = 0.75f;

/// Until the fade into the hub is over.
constexpr float kArrivalDelay = 1;
// Slightly longer than `kArrivalDelay`, so what is scheduled for the arrival comes before the
// first tap.
constexpr float kStartUpLock = 1.1f;
constexpr float kLeaveLock = 2;
// Outlasts `kOpenLevelDelay`, so `state.which_level` cannot be changed by another tap before
// `Open_Level` reads it.
constexpr float kLevelLock = 3;
constexpr float kPopupLock = 0.3f;
constexpr float kOpenLevelDelay = 1;

}  // namespace

LevelScreen::LevelScreen() {
  announce("Glimmerlane : LevelScreen");
  state.isMainScreen = false;
  // 0 stands for no level, which `Open_Level` refuses.
  state.which_level = 0;

  Particle_Layer = &ParticleSetup::create(*this);
  createTallBackground(*this, "LS_bg.png");
  Create_PlayArea();
  logDiagnostic("language id is {}", state.LanguageID);
  Take_Photo();

  scheduleOnce(&LevelScreen::DisplayAdd, kArrivalDelay);
  scheduleOnce(&LevelScreen::Cloud_move, kArrivalDelay);
  scheduleOnce(&LevelScreen::EnabledKeyBack, kArrivalDelay);
  Touch_Method(kStartUpLock);
}

void LevelScreen::Create_PlayArea() {
  for (const Vec2 place : kTrees) {
    Sprite& tree = createSprite(*this, "Ls_Tree.png", place);
    // Turns the tree about a point on its bottom edge, so that the foot stays put while the crown
    // sways.
    tree.setAnchor({0.75f, 0});
    // The first second turns from 0 to -0.75 degrees; after that each second swings through the
    // full 1.5 degrees.
    tree.run(forever(sequence(rotateTo(1, -kTreeSwayAngle), rotateTo(1, kTreeSwayAngle))));
  }
  for (const Vec2 place : kFlowers) createSprite(*this, "flower.png", place);
  // Created from the last to the first, so where pictures overlap the lower level lies on top.
  // `onTouchesBegan` tests them in the matching order.
  for (int level = kLevelCount; level >= 1; --level) {
    Level_Picture[level - 1] = &createSprite(*this, fmt::format("LS_Level{}.png", level), kLevels[level - 1].picture);
  }
  // A separate pass after all pictures, so that no picture covers a board.
  for (int level = 1; level <= kLevelCount; ++level) createBoard(level);

  Home_Button = &createButton("home.png", 1030.4f);
  Multi_Button = &createButton("Multi.png", 910.4f);
  RandomBtnEffcet();
}

void LevelScreen::createBoard(int level) {
  const Level& row = kLevels[level - 1];
  // English uses a board picture alone. Otherwise the picture has an extra 1 in its name,
  // LS_LevelBoard31.png for level 3, and a translated label is laid over it.
  if (speaksEnglish()) {
    createSprite(*this, fmt::format("LS_LevelBoard{}.png", level), row.board);
    return;
  }
  Sprite& board = createSprite(*this, fmt::format("LS_LevelBoard{}1.png", level), row.board);
  const TextStyle style{.font = "Arial.ttf",
                        .size = row.labelSize,
                        .shadow = Vec2(2, -2),
                        .outline = kLabelContour,
                        .glow = kLabelContour};
  Label& label = board.addChild(std::make_unique<Label>(ZelMultiLanguageString(row.labelKey), style));
  // The label is a child of the board, so its position counts from the board's own corner.
  label.setPosition(board.size() / 2.0f + Vec2(0, row.labelRaise));
}

Sprite& LevelScreen::createButton(const std::string& picture, float y) {
  Sprite& button = createSprite(*this, picture, {-160, y});
  // Waits half a second to the left of the screen, then springs in for another half, and so is in
  // place before the start-up lock ends.
  button.run(sequence(delay(0.5f), eased(elasticOut, moveTo(0.5f, {60, y}))));
  return button;
}

void LevelScreen::RandomBtnEffcet() {
  const auto dipEvery = [](float seconds) {
    // The two dips add half a second to the wait: `dipEvery(2)` repeats every 2.5 seconds and
    // `dipEvery(3)` every 3.5.
    return forever(sequence(delay(seconds), scaleTo(0.25f, 0.9f), scaleTo(0.25f, 1)));
  };
  Home_Button->run(dipEvery(2));
  Multi_Button->run(dipEvery(3));
}

void LevelScreen::Cloud_move() {
  const auto drift = [this](ActionPtr there, ActionPtr back) {
    // Only the first trip starts at `kParked`; later ones start where `back` ended. The first
    // cloud's round takes 24 + 2 + 18 = 44 seconds, the second's 35 + 2 + 28 = 65.
    createSprite(*this, "cloud.png", kParked, kCloudZ)
        .run(forever(sequence(std::move(there), delay(2), std::move(back))));
  };
  drift(moveTo(24, {1000, 255}), moveTo(18, {-100, 255}));
  drift(moveTo(35, {-200, 620}), moveTo(28, {1000, 620}));
}

/// Puts the two new-design tiles beside the saved designs, where the dress-up looks for them.
void LevelScreen::Take_Photo() {
  constexpr PixelSize kTileSize{200, 200};
  textures().clear();
  for (const SavedDesigns* designs : {&SavedDesigns::shoes, &SavedDesigns::necklaces}) {
    Sprite tile(designs->pictureName(SavedDesigns::kNewDesignTile));
    // Puts the tile's middle at (100, 100), the middle of the image.
    tile.setPosition(Vec2(kTileSize) / 2.0f);
    const std::string path = designs->picturePath(SavedDesigns::kNewDesignTile);
    const bool saved = savePng(renderToImage({&tile}, kTileSize), path, PngAlpha::Straight);
    if (saved && designs == &SavedDesigns::necklaces) logDiagnostic("Neckless {}", path);
  }
}

void LevelScreen::DisplayAdd() {
  demoClass::ZELPromotion_ShowMoreButton();
  demoClass::ShowFullScreenAd();
}

void LevelScreen::onTouchesBegan(const Touch&) {
  if (state.isMultiLanguagePopupOpen) return;
  for (int level = 1; level <= kLevelCount; ++level) {
    // The first picture hit takes the tap, ahead of the two buttons.
    if (!Level_Picture[level - 1]->hit(touchPoint)) continue;
    state.which_level = level;
    BoardTapAction();
    return;
  }
  if (Home_Button->hit(touchPoint)) {
    goHome();
  } else if (Multi_Button->hit(touchPoint)) {
    openLanguagePopup();
  }
}

void LevelScreen::BoardTapAction() {
  Sprite& picture = *Level_Picture[state.which_level - 1];
  // Both target scales are read before the action starts, so the picture returns to its resting
  // height. The 0.6 seconds fit within the delay before the level opens.
  picture.run(sequence(scaleTo(0.3f, picture.scale() + Vec2(0, 0.1f)), scaleTo(0.3f, picture.scale())));
  Particle_Layer->ResetParticle(ParticleSetup::Burst::Small, picture.position(), 0.1f);
  demoClass::ZELPromotion_HideMoreButton();
  Touch_Method(kLevelLock);
  scheduleOnce(&LevelScreen::Open_Level, kOpenLevelDelay);
}

void LevelScreen::Open_Level() {
  demoClass::ZELPromotion_HideMoreButton();
  // Guards the table access below, which subtracts 1 from the number.
  if (state.which_level < 1 || state.which_level > kLevelCount) return;
  const Destination destination = kLevels[state.which_level - 1].destination;
  if (destination == Destination::Studio) logDiagnostic("111");
  navigateTo(destination);
  if (destination == Destination::Studio) logDiagnostic("2222");
}

void LevelScreen::goHome() {
  Home_Button->run(swell(*Home_Button, 0.5f));
  Touch_Method(kLeaveLock);
  demoClass::ZELPromotion_HideMoreButton();
  TapSound();
  navigateTo(Destination::Title);
}

void LevelScreen::openLanguagePopup() {
  Multi_Button->run(swell(*Multi_Button, 0.2f));
  // A short lock is enough, since the popup's open flag then keeps touches from the scene.
  Touch_Method(kPopupLock);
  TapSound();
  demoClass::ZELPromotion_HideMoreButton();
  // The scene owns the popup and this pointer only refers to it, so it may be used only while the
  // open flag is set.
  Language_Popup = &addChild(std::make_unique<LanguageSelection>(), kPopupZ);
}

// The key is not looked at: each key that is delivered here has the same effect.
void LevelScreen::onKeyReleased(Key) {
  Touch_Disable();
  // Needed for the case where the popup closes and the scene stays; otherwise touch would remain
  // off.
  scheduleOnce(&LevelScreen::Touch_Enable, kLeaveLock);
  if (state.isMultiLanguagePopupOpen) {
    logDiagnostic("multi");
    Language_Popup->close();
  } else {
    logDiagnostic("Level");
    navigateTo(Destination::Title);
  }
}

}  // namespace glimmer

/*
 * Turns taps and slider moves into changes of what the girl wears, and answers them with a
 * particle burst and praise. A tap on a tile goes through pickAt to the stock or the design
 * branch. Both end in putOnOrTakeOff, which dresses her, moves the mark and resets the slider
 * before celebrate reacts. Everything works on the category that is open at that moment. Worn
 * items and hues are asked of Character; kept here are the categories used so far, the pause
 * between compliments and the flag that ends it all.
 */
#include "dressup/Wardrobe.h"

#include "common/Buttons.h"
#include "common/HueSlider.h"
#include "common/Navigation.h"
#include "common/SavedDesigns.h"
#include "common/Sounds.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr float kDownArrowY = 251.41f;

// Spacing is given as a positive distance and negated, because tiles run downwards while y grows
// upwards. The dress column, from 690 with spacing 170, has its tiles at 690, 520 and 350.
constexpr TilePanel::Layout column(int itemsPerPage, Vec2 topTile, float spacing, float downArrowY = kDownArrowY,
                                   std::optional<Vec2> touchSize = std::nullopt) {
  return {.tray = {"DS_side panel.png", {703, 540}},
          .nextArrow = {"Makeup_dwon.png", {717.45f, downArrowY}},
          .prevArrow = {"Makeup_up.png", {717.45f, 832.47f}},
          .itemsPerPage = itemsPerPage,
          .firstTile = topTile,
          .spacing = {0, -spacing},
          .touchSize = touchSize};
}

/// What is particular to a category whose items the player has designed.
struct Workshop {
  const SavedDesigns& designs;
  Destination scene;
  void (*newDesignSound)();
  // The peak of the bounce of a saved design, whose tile rests at kDesignTileScale. It has to be
  // read against that 0.2, not against 1.
  float bounceScale;
  float pickLock;
};

constexpr Workshop kNecklaceWorkshop{SavedDesigns::necklaces, Destination::NecklaceDesign, TapSound, 0.25f, 0.5f};
constexpr Workshop kShoeWorkshop{SavedDesigns::shoes, Destination::ShoeDesign, Tap_Sound, 0.3f, 1};

/// A category's items are either in stock or come from a workshop.
struct Rack {
  const char* prompt = nullptr;
  TilePanel::Layout layout;
  const char* stockPattern = nullptr;
  int stockCount = 0;
  // When this is set, the two stock fields are not read. It also decides which way pickAt handles
  // a tap.
  const Workshop* workshop = nullptr;
  /// Said in place of praise for the visit's first pick.
  const char* firstPickLine = nullptr;
};

/// In the order of Category.
constexpr Rack kRacks[]{
    {.prompt = "pick a gorgeous dress.mp3",
     .layout = column(3, {715, 690}, 170, 241.41f),
     .stockPattern = "DS_DressTh{}.png",
     .stockCount = 9},
    {.prompt = "choose a beautiful hair style.mp3",
     .layout = column(3, {720, 700}, 180),
     .stockPattern = "DS_HairTh{}.png",
     .stockCount = 9,
     .firstPickLine = "GOOD HAIR STYLE .mp3"},
    {.prompt = "pick your favourite one.mp3",
     .layout = column(2, {715, 650}, 230),
     .stockPattern = "DS_MuflurTh{}.png",
     .stockCount = 8},
    {.prompt = "choose some nice ornaments.mp3",
     .layout = column(3, {718, 670}, 150, kDownArrowY, Vec2(50, 80)),
     .workshop = &kNecklaceWorkshop,
     .firstPickLine = "very pretty.mp3"},
    {.prompt = "pick a nice pair of shoes.mp3", .layout = column(3, {712, 675}, 150), .workshop = &kShoeWorkshop},
};

constexpr Vec2 kTopButton{67.52f, 786};
constexpr float kButtonSpacing = 120;
constexpr int kSliderZ = 1501;
constexpr Vec2 kOpeningSliderScale{1.1f, 1.5f};

constexpr size_t kMostDesignsListed = 99;
constexpr float kDesignTileScale = 0.2f;
constexpr float kNewDesignBounceScale = 1.2f;

constexpr float kStockPickLock = 0.5f;
constexpr float kBurstDelay = 0.3f;
constexpr float kHoldAfterPraise = 3;
constexpr float kHoldAfterCompletion = 6;

// Category values count from 1 and the array from 0, so category 1 is kRacks[0]. A value of 0
// would read before the array.
const Rack& rackOf(Category category) { return kRacks[static_cast<int>(category) - 1]; }

std::vector<TilePanel::Item> itemsOf(const Rack& rack) {
  if (!rack.workshop) return TilePanel::numberedItems(rack.stockPattern, rack.stockCount);

  const SavedDesigns& designs = rack.workshop->designs;
  std::vector<TilePanel::Item> items{{SavedDesigns::kNewDesignTile, designs.picturePath(SavedDesigns::kNewDesignTile)}};
  // Needs a name of its own: the span below only views the numbers, and a temporary list would be
  // gone before the loop ran.
  const std::vector<int> saved = designs.list();
  // Takes the end of the list: of 120 designs the first 21 are left out. The min is required
  // because last() must not ask for more than there are. With nothing saved, only the new-design
  // tile remains.
  for (const int number : std::span(saved).last(std::min(saved.size(), kMostDesignsListed))) {
    items.push_back({number, designs.picturePath(number), kDesignTileScale});
  }
  return items;
}

// Five steps of 0.2 seconds make one second: grow evenly, tall, wide, tall, back to rest. A
// necklace goes from 0.2 to 0.25 and returns. The rest scale has to be the tile's own, or the tile
// would end the bounce at another size.
void squashAndStretch(TilePanel& panel, int design, float rest, float stretched) {
  constexpr float kStep = 0.2f;
  const Vec2 tall{rest, stretched};
  const Vec2 wide{stretched, rest};
  panel.bounce(design,
               sequence(scaleTo(kStep, stretched), scaleTo(kStep, tall), scaleTo(kStep, wide), scaleTo(kStep, tall),
                        scaleTo(kStep, rest)),
               Vec2(rest));
}

}  // namespace

// The parameter is moved from in the third initializer, so the callbacks must take this->hooks.
// They also capture this, so the wardrobe has to stay at its address as long as the panels and the
// slider can call back. The slider is bound after the panels, so categoryOpened must not be called
// while they are being created.
Wardrobe::Wardrobe(Node& scene, Character& girl, ParticleSetup& particleLayer, Hooks hooks)
    : girl(girl),
      particleLayer(particleLayer),
      hooks(std::move(hooks)),
      panels(CategoryPanels::create(scene, {.buttonPattern = "DV_Button{}.png",
                                            .arrowSound = "Tap Button.mp3",
                                            .parkingPlace = {500, 0},
                                            .lockInput = this->hooks.lockInput,
                                            .categoryOpened = [this] { categoryOpened(); }})),
      hueSlider(createHueSlider(scene, {599.65f, 543.95f}, kSliderZ, [this](float hue) { valueChanged(hue); })) {
  CreateSidePannel();
  // Holds only until showSlider is first called, which sets the scale to 1 or 0.
  hueSlider.setScale(kOpeningSliderScale);
  hueSlider.setValue(Character::hueOf(openCategory()));
}

void Wardrobe::CreateSidePannel() {
  for (int index = 0; index < std::ssize(kRacks); ++index) {
    const auto category = static_cast<Category>(index + 1);
    const Rack& rack = rackOf(category);
    // The five buttons stand at heights 786, 666, 546, 426 and 306.
    const Vec2 button = kTopButton - Vec2(0, kButtonSpacing * static_cast<float>(index));
    TilePanel& panel = panels.add(button, rack.prompt, std::make_unique<TilePanel>(rack.layout, itemsOf(rack)));
    if (category != Category::Necklace) panel.animate(Character::wornItem(category), wobble());
  }
}

void Wardrobe::press(Vec2 point) {
  if (!lookFinished) panels.press(point);
}

void Wardrobe::putAway() {
  // The points come from outside, so press and pickAt check this flag to refuse them.
  lookFinished = true;
  panels.setVisible(false);
  showSlider(false);
}

void Wardrobe::categoryOpened() {
  const bool tintable = girl.showsItem(openCategory());
  showSlider(tintable);
  // One slider serves all categories. Without this it would still stand at the hue of the category
  // that was open before.
  if (tintable) hueSlider.setValue(Character::hueOf(openCategory()));
}

void Wardrobe::showSlider(bool shown) { hueSlider.setScale(shown ? 1 : 0); }

void Wardrobe::valueChanged(float hue) {
  logDiagnostic("{:f}", hue);
  girl.tint(openCategory(), hue);
}

bool Wardrobe::pickAt(Vec2 point) {
  // After putAway a tap counts as a miss, so the caller is told that no item was there.
  const int item = lookFinished ? Character::kNoItem : panels.openPanel().itemAt(point);
  if (item == Character::kNoItem) return false;
  if (rackOf(openCategory()).workshop) {
    pickDesign(item);
  } else {
    pickStockItem(item);
  }
  return true;
}

void Wardrobe::pickStockItem(int item) {
  panels.openPanel().shake(item);
  hooks.lockInput(kStockPickLock);
  audio().play("sub panel tap.mp3");
  putOnOrTakeOff(item);
}

void Wardrobe::pickDesign(int design) {
  const Workshop& workshop = *rackOf(openCategory()).workshop;
  if (design == SavedDesigns::kNewDesignTile) {
    workshop.newDesignSound();
    // This tile is shown at full size, hence the rest scale of 1. Nothing is put on, as the scene
    // changes.
    squashAndStretch(panels.openPanel(), design, 1, kNewDesignBounceScale);
    navigateTo(workshop.scene);
    return;
  }
  squashAndStretch(panels.openPanel(), design, kDesignTileScale, workshop.bounceScale);
  hooks.lockInput(workshop.pickLock);
  // Has to come before putOnOrTakeOff, which changes the worn item. The sound marks a design that
  // is about to be taken off.
  if (design == Character::wornItem(openCategory())) Tap_Sound();
  putOnOrTakeOff(design);
}

void Wardrobe::putOnOrTakeOff(int item) {
  const Category category = openCategory();
  const int before = Character::wornItem(category);
  // Picking the worn item takes it off: with 3 worn, a tap on 3 leaves nothing on and a tap on 5
  // puts on 5.
  const int worn = item == before ? Character::kNoItem : item;
  const bool wasTintable = girl.showsItem(category);

  girl.wear(category, worn);
  panels.openPanel().moveMark(before, worn);
  hueSlider.setValue(0);
  const bool tintable = girl.showsItem(category);
  if (tintable != wasTintable) showSlider(tintable);
  // An item that is worn but not shown on her gets no praise, and its category doesn't count as
  // used.
  if (worn != Character::kNoItem && tintable) celebrate();
}

void Wardrobe::celebrate() {
  const Category category = openCategory();
  particleLayer.ResetParticle(ParticleSetup::Burst::Small, girl.itemPosition(category), kBurstDelay);

  // The insert reports true only the first time a category comes up, even if its item was taken
  // off in between.
  const bool firstPick = categoryUsed.insert(category).second;
  const char* firstPickLine = rackOf(category).firstPickLine;
  if (firstPick && firstPickLine) {
    // Said even during a compliment hold, and starts none itself. Categories without such a line
    // fall through to the random praise.
    voice.say(firstPickLine);
  } else {
    randum_Appreciation();
  }
  if (category != Category::Muffler) logDiagnostic("eyaball Flag == {}", Character::wornItem(category));
  // Asked only when the set has just grown, so the size reaches five once and the hook is called
  // once.
  if (firstPick) CheckPArticle();
}

void Wardrobe::CheckPArticle() {
  if (categoryUsed.size() < std::size(kRacks)) return;
  holdCompliments(kHoldAfterCompletion);
  hooks.everyCategoryUsed();
}

void Wardrobe::randum_Appreciation() {
  if (complimentHold) return;
  holdCompliments(kHoldAfterPraise);
  voice.say(chance().pick(kOutfitPraiseLines));
}

/// A hold that is in force keeps its end.
void Wardrobe::holdCompliments(float seconds) {
  complimentHold = true;
  scheduleOnce(&Wardrobe::random_Enable, seconds);
}

}  // namespace glimmer

/*
 * Switches between categories of tiles, keeping the open panel in place and the others at the
 * parking place. A press is tried on the buttons first and then on the open panel's page arrows.
 * Either way the scene is told to lock its input while things move, and after a switch it is also
 * told that a category was opened.
 */
#include "common/CategoryPanels.h"

#include "common/Buttons.h"
#include "common/GameState.h"
#include "common/Sounds.h"
#include "platform/core/Log.h"
#include "platform/kit/HintAnimation.h"
#include "platform/kit/SoundAction.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr int kLayerZ = 4;
constexpr int kPanelZ = 1;
constexpr Vec2 kButtonScale{1, BtnScaleY};
constexpr Vec2 kPressedScale{0.9f, 0.7f};

constexpr float kSwitchLock = 1.5f;
constexpr float kPageLock = 0.5f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kEnterSeconds = 0.5f;
constexpr float kSlideSoundSeconds = 0.52f;

}  // namespace

CategoryPanels& CategoryPanels::create(Node& scene, Setup setup) {
  return scene.addChild(std::make_unique<CategoryPanels>(std::move(setup)), kLayerZ);
}

TilePanel& CategoryPanels::add(Vec2 buttonPosition, std::string prompt, std::unique_ptr<TilePanel> panel) {
  // The category is not in the list yet, so its number is the size plus one: the first button gets
  // 1.
  const std::string picture = fmt::format(fmt::runtime(setup_.buttonPattern), categories_.size() + 1);
  Sprite& button = createSprite(*this, picture, buttonPosition);
  button.setScale(kButtonScale);
  if (categories_.empty()) {
    HintAnimation::setRotateEffect(button);
    // Only the first panel shows its tiles here, as it starts open. The others do so in open().
    panel->showFirstPage();
  } else {
    panel->setPosition(setup_.parkingPlace);
  }
  // The layer owns the button and the panel and the list holds bare pointers, so the panel
  // reference returned stays good when the list grows.
  categories_.push_back({&button, &addChild(std::move(panel), kPanelZ), std::move(prompt)});
  return *categories_.back().panel;
}

void CategoryPanels::press(Vec2 point) {
  for (int index = 0; index < std::ssize(categories_); ++index) {
    // The open category's button is passed over, so tapping it does not slide its panel out and in
    // again.
    if (index != openCategory_ && categories_[index].button->hit(toLocal(point))) return open(index);
  }
  // Needs at least one category, since openPanel() indexes the list.
  if (openPanel().turnPageAt(point)) {
    audio().play(setup_.arrowSound);
    setup_.lockInput(kPageLock);
  }
}

void CategoryPanels::open(int index) {
  const Category& leaving = categories_[openCategory_];
  const Category& entering = categories_[index];
  logDiagnostic("SelectedPannelSelectedPannelSelectedPannel no === {}", openCategory_ + 1);
  // Both categories are looked up before the index moves. It has to move before categoryOpened()
  // runs, so that openCategory() and openPanel() give the new one there.
  openCategory_ = index;
  Tap_Sound();
  audio().play(entering.prompt);
  // The lock outlasts the button's dip, 0.2 + 0.3 seconds, and the slower slide, 0.5 seconds.
  setup_.lockInput(kSwitchLock);

  HintAnimation::stopRotateEffect(*leaving.button);
  entering.button->run(sequence(scaleTo(0.2f, kPressedScale), scaleTo(0.3f, kButtonScale)));
  HintAnimation::setRotateEffect(*entering.button);
  jiggle(*entering.button);

  slide(*leaving.panel, eased(sineIn, moveTo(kLeaveSeconds, setup_.parkingPlace)));
  slide(*entering.panel, eased(sineOut, moveTo(kEnterSeconds, {0, 0})));
  entering.panel->showFirstPage();
  setup_.categoryOpened();
}

void CategoryPanels::slide(TilePanel& panel, ActionPtr motion) {
  panel.run(std::move(motion));
  run(SoundAction::create("Tool Entry & Exit 2.mp3", kSlideSoundSeconds));
}

}  // namespace glimmer

/*
 * Sends touches and keys through the scene and checks who hears them, in what order, and how menus
 * and sliders respond. The fixture's handlers append short texts to one log, heard, which tests
 * compare in order and empty with takeHeard. The menu and slider lie in front of a backdrop
 * listener, so a backdrop entry shows that neither of them claimed the touch.
 */
#include "PlatformTest.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Slider.h"

namespace glimmer {

namespace {

constexpr Vec2 kLeftButton{100, 100};
constexpr Vec2 kRightButton{300, 100};
constexpr Vec2 kTrackMiddle{400, 500};
constexpr Vec2 kNowhere{700, 900};
// Given with straight alpha, while the screen reads back premultiplied: blue becomes 255 * 128 /
// 255 = 128.
constexpr Rgba kSeeThroughBlue{0, 0, 255, 128};
/// On the empty screen, with nothing under it.
constexpr Rgba kSeeThroughBlueAlone{0, 0, 128, 128};

/// A menu and a slider in front of a layer that takes every touch.
class InputTest : public PlatformTest {
 protected:
  // The scene owns what is added here; the members are plain pointers, valid only until a test
  // removes the node. The slider spans 0 to 10, but a finger may only set 1 to 8.
  void SetUp() override {
    PlatformTest::SetUp();
    backdrop = &listenAs("backdrop", stage());
    menu = &createMenu(stage());
    left = &menu->addItem(block({50, 50}), kLeftButton, [this](MenuItem&) { heard.emplace_back("left"); });
    menu->addItem(block({50, 50}), kRightButton, [this](MenuItem&) { heard.emplace_back("right"); });
    slider = &stage().addChild(std::make_unique<Slider>(
        Slider::Pictures{block({200, 10}), block({200, 10}, kSeeThroughBlue), block({30, 30}, kGreen)},
        Slider::Range{0, 10}, Slider::Range{1, 8}));
    slider->setPosition(kTrackMiddle);
    slider->onValueChanged([this](float value) { heard.push_back(fmt::format("{:.1f}", value)); });
  }

  TouchListener& listenAs(const std::string& name, Node& node) {
    // The name is captured by copy because these handlers run long after listenAs has returned.
    // Returning true from began keeps the listener following the touch to its end.
    const auto note = [=, this](const char* event) {
      return [=, this](const Touch&) {
        heard.push_back(name + " " + event);
        return true;
      };
    };
    return node.listen(TouchListener{note("began"), note("moved"), note("ended"), note("lost")});
  }

  std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  TouchListener* backdrop = nullptr;
  Menu* menu = nullptr;
  MenuItem* left = nullptr;
  Slider* slider = nullptr;
};

TEST_F(InputTest, ListenersHearFromFrontToBackUntilOneClaimsTheTouch) {
  // At z -1 this child lies behind the scene's own listener, so it hears after the backdrop.
  listenAs("behind", stage().addChild(std::make_unique<Node>(), -1));
  TouchListener& front = listenAs("front", add());
  game.tap(kNowhere);
  EXPECT_THAT(takeHeard(), ElementsAre("front began", "backdrop began", "behind began", "front ended", "backdrop ended",
                                       "behind ended"));
  front.claims = true;
  game.tap(kLeftButton);
  EXPECT_THAT(takeHeard(), ElementsAre("front began", "front ended"));
  front.enabled = false;
  game.tap(kLeftButton);
  // The backdrop is silent because the menu claims a touch that lands on a button.
  EXPECT_THAT(takeHeard(), ElementsAre("left"));
}

TEST_F(InputTest, EachFingerHasItsOwnPreviousLocation) {
  std::vector<Vec2> previous;
  backdrop->moved = [&](const Touch& touch) { previous.push_back(touch.previousLocation); };
  game.press({1, 1}, 0);
  game.press({2, 2}, 1);
  game.move({3, 3}, 0);
  game.move({4, 4}, 1);
  game.move({5, 5}, 0);
  // The last entry is (3, 3), where finger 0 was, and not (4, 4), where finger 1 moved in between.
  EXPECT_THAT(previous, ElementsAre(IsAt(1, 1), IsAt(2, 2), IsAt(3, 3)));
}

TEST_F(InputTest, TheSwitchIsAFlagAndWhatComesWhileItIsOffIsDropped) {
  stage().listen(KeyListener{[this](Key) { heard.emplace_back("key"); }});
  input().setEnabled(false);
  // Switched off twice and on once, input works again, so calls are not counted.
  input().setEnabled(false);
  game.back();
  game.press(kLeftButton);
  input().setEnabled(true);
  // The press was dropped, so the rest of that touch is ignored even though input is on again.
  game.move(kLeftButton);
  game.lift();
  EXPECT_THAT(takeHeard(), IsEmpty());
  game.back();
  EXPECT_THAT(takeHeard(), ElementsAre("key"));
}

TEST_F(InputTest, ADroppedOrMissingTouchEndLeavesNothingStuck) {
  const std::function<void()> waysToLoseIt[]{[this] {
                                               input().setEnabled(false);
                                               game.lift();
                                               input().setEnabled(true);
                                             },
                                             [] { /* The host never tells of it. */ }};
  for (const auto& loseTheEnd : waysToLoseIt) {
    for (const Vec2 point : {kLeftButton, kTrackMiddle, kNowhere}) {
      game.press(point);
      loseTheEnd();
    }
    game.tap(kRightButton);
    game.tap(kTrackMiddle + Vec2(20, 0));
    // The lost press on the left button adds nothing, the one on the track sets 5.0, and the one
    // on nothing reaches the backdrop, which is told of the loss. Afterwards 20 points right of
    // the middle, on 200 points for 10 units, gives 6.0.
    EXPECT_THAT(takeHeard(), ElementsAre("5.0", "backdrop began", "backdrop lost", "right", "6.0"));
  }
}

TEST_F(InputTest, AMenuFiresTheButtonThatItsOneFingerEndsOn) {
  game.drag(kLeftButton, {kRightButton});
  game.drag(kLeftButton, {kNowhere});
  EXPECT_THAT(takeHeard(), ElementsAre("right"));

  // The menu follows one finger, so the second press is not its own and could otherwise add
  // backdrop entries to the log.
  backdrop->enabled = false;
  game.press(kLeftButton, 0);
  game.press(kRightButton, 1);
  game.lift(1);
  game.lift(0);
  EXPECT_THAT(takeHeard(), ElementsAre("left"));
}

TEST_F(InputTest, AButtonThatIsDisabledHiddenOrRemovedUnderTheFingerDoesNotFire) {
  // Removal has to come last, because each round begins by using left again.
  const std::function<void()> changes[]{[this] { left->setEnabled(false); }, [this] { left->setVisible(false); },
                                        [this] { menu->setVisible(false); }, [this] { left->removeFromParent(); }};
  for (const auto& change : changes) {
    left->setEnabled(true);
    left->setVisible(true);
    menu->setVisible(true);
    game.press(kLeftButton);
    change();
    game.step();
    game.lift();
    game.tap(kLeftButton);
    // These entries come from the tap alone. The menu had claimed the earlier press, so its lift
    // neither fires the button nor reaches the backdrop.
    EXPECT_THAT(takeHeard(), ElementsAre("backdrop began", "backdrop ended"));
  }
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnNodeAndThoseBehindIt) {
  menu->addItem(block({50, 50}), kNowhere, [this](MenuItem& item) {
    // The item goes with its menu while its own handler is still running, and the handler must be
    // able to finish and write to the log.
    item.parent()->removeFromParent();
    heard.emplace_back("closed");
  });
  game.tap(kNowhere);
  EXPECT_THAT(takeHeard(), ElementsAre("closed"));

  Node& popup = add();
  listenAs("popup", popup);
  // The child hears first and does not claim the touch, so popup's listener would be next. With
  // popup removed it must be skipped, while the backdrop still hears.
  popup.addChild(std::make_unique<Node>()).listen(TouchListener{[&](const Touch&) {
    popup.removeFromParent();
    return true;
  }});
  game.tap(kLeftButton);
  EXPECT_THAT(takeHeard(), ElementsAre("backdrop began", "backdrop ended"));
}

TEST_F(InputTest, ADragKeepsToTheSlidersAllowedRangeWhileCodeMayUseAllOfItAndIsAlwaysReported) {
  game.drag(kTrackMiddle, {{0, 0}, kNowhere}, 2000);
  // The finger goes far beyond both ends of the bar and is held at 1 and 8.
  EXPECT_THAT(takeHeard(), ElementsAre("5.0", "1.0", "8.0"));
  slider->setVisible(false);
  for (const float value : {-3.0f, 99.0f, 10.0f}) slider->setValue(value);
  // Values are clamped to the full range, -3 to 0 and 99 to 10. Setting 10 again is reported
  // although nothing changes.
  EXPECT_THAT(takeHeard(), ElementsAre("0.0", "10.0", "10.0"));
}

TEST_F(InputTest, TheSliderShowsItsProgressUpToTheThumbAndItsTrackOnlyBeyond) {
  // The bar runs from x 300 to 500, the thumb is 30 wide, and these points lie clear of it.
  constexpr float kPlaces[]{330, 440, 480};
  // A unit is 20 points wide, so value 8 puts the thumb at 460, covering 445 to 475: 440 shows
  // progress and 480 track. The expected blue has no red in it, so the track must not be drawn
  // beneath the progress.
  const struct {
    float value;
    std::array<bool, 3> progress;
  } cases[]{{5, {true, false, false}}, {0, {false, false, false}}, {8, {true, true, false}}, {10, {true, true, true}}};
  for (const auto& [value, progress] : cases) {
    slider->setValue(value);
    for (int place = 0; place < 3; ++place) {
      const Rgba expected = progress[place] ? kSeeThroughBlueAlone : kRed;
      EXPECT_THAT(shownAt({kPlaces[place], 500}), IsCloseTo(expected, 1)) << value << " at " << kPlaces[place];
    }
  }
}

TEST_F(InputTest, ASliderThatIsHiddenOrAtScaleZeroTakesNoTouch) {
  slider->setVisible(false);
  game.tap(kTrackMiddle);
  EXPECT_THAT(takeHeard(), ElementsAre("backdrop began", "backdrop ended"));

  slider->setVisible(true);
  game.press(kTrackMiddle);
  // Scaled to zero in mid-drag, the slider still owns the touch but reports no further value.
  slider->setScale(0);
  game.move(kNowhere);
  game.lift();
  game.tap(kTrackMiddle);
  EXPECT_THAT(takeHeard(), ElementsAre("5.0", "backdrop began", "backdrop ended"));
}

}  // namespace

}  // namespace glimmer

/*
 * Drives actions on nodes with a simulated clock and checks when they begin, write and end. A test
 * queues actions with run, advances time with game.step in frames or game.wait in seconds, and
 * then reads the node's state. Sixty frames make a second, so a move of 600 points in one second
 * stands at 20 after two frames. Frame counts are fitted to action lengths, so changing one means
 * changing the other.
 */
#include <glm/trigonometric.hpp>

#include "PlatformTest.h"
#include "platform/kit/HintAnimation.h"
#include "platform/kit/ImageChangeAction.h"
#include "platform/kit/Kit.h"
#include "platform/kit/MyEffect.h"

namespace glimmer {

namespace {

using ActionTest = PlatformTest;

TEST_F(ActionTest, EachActionCountsAsOneFromItsStartToItsEndEvenOnANodeThatCannotBeSeen) {
  Node& node = add();
  node.setVisible(false);
  node.setScale(0);
  node.run(delay(0.5f));
  // Together lasts as long as its longest part, so this takes 0.5 + max(0.5, 0.1) = 1 second, or
  // 60 frames. It counts as one action although it nests four.
  node.run(sequence(moveTo(0.5f, {0, 0}), together(moveTo(0.5f, {0, 0}), delay(0.1f))));
  const ActionId endless = node.run(forever(rotateBy(0.1f, 10)));
  EXPECT_EQ(node.actionCount(), 3);
  game.step(29);
  EXPECT_EQ(node.actionCount(), 3);
  game.step();
  EXPECT_EQ(node.actionCount(), 2);
  game.step(30);
  EXPECT_EQ(node.actionCount(), 1);
  node.stopAction(endless);
  EXPECT_TRUE(node.idle());
}

TEST_F(ActionTest, NothingAppliesBeforeTheNextFrameAndTheLaterActionWritesLast) {
  Node& node = add();
  node.run(moveTo(1, {600, 0}));
  // Begun second, this move writes after the first one in the same frame, so the node shows (5,
  // 5). It is then over, and the first move writes alone in the next frame.
  node.run(moveTo(0, {5, 5}));
  // The hide is started from inside a running frame, so it waits for the next one: the node is
  // still visible after the first step.
  node.run(instantly([](Node& self) { self.run(hide()); }));
  EXPECT_THAT(node.position(), IsAt(0, 0));
  game.step();
  EXPECT_THAT(node.position(), IsAt(5, 5));
  EXPECT_TRUE(node.visible());
  game.step();
  EXPECT_THAT(node.position(), IsAt(20, 0)) << "the first move was not cancelled";
  EXPECT_FALSE(node.visible());
}

TEST_F(ActionTest, AStepStartsFromWhereTheNodeIsWhenItBeginsOnEveryRepeat) {
  Node& node = add();
  node.run(forever(sequence(delay(1), moveTo(1, {100, 0}))));
  // One cycle lasts two seconds. The node is shifted during the delay and read halfway through the
  // move: (20 + 100) / 2 = 60, then (300 + 100) / 2 = 200 on the repeat.
  for (const float start : {20.0f, 300.0f}) {
    game.wait(0.5s);
    node.setPosition({start, 0});
    game.wait(1s);
    EXPECT_THAT(node.position(), IsAt((start + 100) / 2, 0));
    game.wait(0.5s);
  }
}

TEST_F(ActionTest, StepsOfNoLengthReachTheirEndAndLeftOverTimeCarriesOn) {
  Node& node = add();
  // A frame of 1/60 second less the delay of 0.01 leaves 0.00667 seconds, which at 600 points a
  // second carries the node 4 points past 100.
  node.run(sequence(moveTo(0, {100, 0}), delay(0.01f), moveBy(1, {600, 0})));
  Node& runner = add();
  // More than two repeats fit in one frame. Losing the remainder at any of them would leave the
  // runner short of 1000 after a second.
  runner.run(forever(moveBy(0.007f, {7, 0})));
  game.step();
  EXPECT_THAT(node.position(), IsAt(104, 0));
  game.step(59);
  EXPECT_THAT(runner.position(), IsAt(1000, 0));
}

TEST_F(ActionTest, RotationIsClockwiseAndTakesTheShorterArc) {
  const struct { float from, to, midway; } cases[]{{0, 90, 45}, {350, 10, 0}, {10, 350, 0}, {725, -5, 0}};
  for (const auto& [from, to, midway] : cases) {
    Node& node = add();
    node.setRotation(from);
    node.run(rotateTo(1, to));
    game.wait(0.5s);
    const float radians = glm::radians(midway);
    // Comparing a turned point instead of the angle makes 0 and 360 equal midway. Clockwise by 45
    // degrees, the point above the origin goes to about (70.7, 70.7).
    EXPECT_THAT(transformed(node.toParent(), Vec2(0, 100)), IsAt(100 * std::sin(radians), 100 * std::cos(radians)))
        << from << " to " << to;
    game.wait(0.5s);
    EXPECT_EQ(node.rotation(), to);
  }
}

TEST_F(ActionTest, EasingsBendTheWayAndEndExactlyAtTheGoal) {
  const struct {
    Easing easing;
    // Percent of the way at half time, such as 1 - cos(45°) = 0.2929 for sineIn. Values below 0
    // and above 100 must not be clamped.
    float midway;
  } cases[]{{backIn, -8.77f}, {backOut, 108.77f}, {sineIn, 29.29f}, {sineOut, 70.71f}, {elasticOut, 103.125f}};
  for (const auto& [easing, midway] : cases) {
    Node& node = add();
    node.run(eased(easing, moveTo(1, {100, 0})));
    game.wait(0.5s);
    EXPECT_THAT(node.position(), IsAt(midway, 0));
    game.wait(0.5s);
    EXPECT_EQ(node.position(), Vec2(100, 0));
  }
}

TEST_F(ActionTest, AStepThatStopsItsActionOrRemovesItsNodeIsTheLastToRun) {
  const std::function<void(Node&)> endings[]{&Node::stopActions, &Node::removeFromParent,
                                             [](Node& node) { node.parent()->removeFromParent(); }};
  for (const auto& ending : endings) {
    int strays = 0;
    const auto stray = [&] { return instantly([&](Node&) { ++strays; }); };
    Node& node = add().addChild(std::make_unique<Node>());
    // Strays wait at each level round the ending: next in its sequence, beside it in together, and
    // after that group. The one run separately below is a later action of the same node.
    node.run(forever(sequence(together(sequence(instantly(ending), stray()), stray()), stray(), delay(0.1f))));
    node.run(stray());
    game.wait(1s);
    EXPECT_EQ(strays, 0);
  }
  // The first ending removes nothing, the second only the child, the third both, so 2 + 1 + 0
  // nodes remain beside the scene.
  EXPECT_EQ(game.nodes<Node>().size(), 4u) << "the scene, the first pair and the second parent";
}

TEST_F(ActionTest, TheKitsEffectsEndAtTheirOwnScalesWhateverTheyStartFrom) {
  Node& tapped = add();
  Node& shaken = add();
  tapped.setScale(0.3f);
  TapEffect(tapped);
  MyEffect::ShakingJelly(shaken, 0.1f, 0.2f);
  game.wait(0.4s);
  EXPECT_TRUE(tapped.idle());
  EXPECT_EQ(tapped.scale(), Vec2(1));
  // The 0.4 seconds are 24 frames, so the shake ends on frame 42, at 0.7 seconds.
  game.step(17);
  EXPECT_FALSE(shaken.idle());
  game.step();
  EXPECT_TRUE(shaken.idle());
  EXPECT_THAT(shaken.scale(), IsAt(1, 0.8));
}

TEST_F(ActionTest, APictureChangesOnlyWhenItsTimeHasPassed) {
  Sprite& sprite = createSprite(stage(), block({10, 10}), kDesignCentre);
  sprite.run(ImageChangeAction::create(block({10, 10}, kBlue), 0.5f));
  game.step(29);
  EXPECT_EQ(shownAt(kDesignCentre), kRed);
  game.step();
  EXPECT_EQ(shownAt(kDesignCentre), kBlue);
}

TEST_F(ActionTest, AHintComesAfterItsDelayAndNeverOnceItIsHidden) {
  auto& hint = stage().addChild(std::make_unique<HintAnimation>(block({10, 10})));
  hint.RoundHint_small(kDesignCentre, 0.1f);
  game.step(5);
  EXPECT_EQ(shownAt(kDesignCentre), kClear);
  game.step();
  EXPECT_EQ(shownAt(kDesignCentre), kRed);

  hint.RoundHint_small(kDesignCentre, 0.1f);
  // Hidden before a frame has passed, the second hint must not appear when its delay runs out. The
  // first one, already on show, goes too.
  hint.HideRoundHint();
  game.wait(1s);
  EXPECT_EQ(shownAt(kDesignCentre), kClear);
}

}  // namespace

}  // namespace glimmer

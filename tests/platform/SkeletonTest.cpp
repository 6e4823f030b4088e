/*
 * Checks how a figure read from JSON is posed, drawn, queued and cached, and how damaged data is
 * met. The fixture writes a two-coloured picture page, an atlas that cuts the hand out of it and
 * the figure itself, loads them through the cache and puts the node on the stage. The tests then
 * step the game by frames or seconds, sixty frames to the second, and compare the place and colour
 * of the hand. While the arm is unturned and unstretched, the hand's centre is at (100, 500).
 */
#include "platform/scene/Skeleton.h"

#include "PlatformTest.h"

namespace glimmer {

namespace {

/// A hand, 20 points square, at the end of an arm that is 100 long.
constexpr const char* kFigure = R"({
  "bones": [{"name": "shoulder"}, {"name": "wrist", "parent": "shoulder", "x": 100}],
  "slots": [{"name": "hand", "bone": "wrist", "region": "hand"}],
  "animations": {
    "reach": {"duration": 1, "bones": {"wrist": {"x": [{"time": 0, "value": 0, "ease": "linear"},
                                                       {"time": 1, "value": 60}]}}},
    "lower": {"duration": 1, "bones": {"shoulder": {"rotation": [{"time": 0, "value": 0}, {"time": 1, "value": 120}]}}},
    "vanish": {"duration": 1, "slots": {"hand": {"opacity": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}}}})";

using Play = Skeleton::Play;

class SkeletonTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Image page({40, 20});
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) page.at(x, y) = x < 20 ? kRed : kBlue;
    }
    // The region begins at x = 20 of the page, so the hand must come out blue. Red would mean that
    // the offset was ignored.
    atlas =
        file("figure.atlas", R"({"regions": {"hand": [20, 0, 20, 20]}, "page": ")" + picture("page.png", page) + "\"}");
    SkeletonCache::resetRegistry();
    figure = &stage().addChild(std::make_unique<Skeleton>(skeletons().load(file("figure.json", kFigure), atlas)));
    figure->setPosition({0, 500});
  }

  Vec2 hand() const { return figure->boundingBox().origin + figure->boundingBox().size / 2.0f; }

  std::string atlas;
  Skeleton* figure = nullptr;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAlongEasedTimelinesAndTheBoxFollowsThePose) {
  EXPECT_THAT(figure->boundingBox().size, IsAt(20, 20));
  EXPECT_EQ(shownAt({100, 500}), kBlue);
  figure->setAnimation("lower", Play::Once);
  // Forty frames are two thirds of the second, where the eased value is 0.75. That makes 0.75 *
  // 120 = 90 degrees, which swings the hand from (100, 500) to straight below the shoulder.
  game.step(40);
  EXPECT_THAT(hand(), IsAt(0, 400)) << "three quarters of the way after two thirds of the time";

  figure->setAnimation("vanish", Play::Once);
  game.wait(0.5s);
  // The turn of the earlier animation is gone and the hand is back in place at half opacity, hence
  // about 128 in both blue and alpha.
  EXPECT_THAT(shownAt({100, 500}), IsCloseTo(Rgba{0, 0, 128, 128}, 1));
  game.wait(0.5s);
  EXPECT_TRUE(figure->boundingBox().empty());
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheLapToEndAndStartsFromItsBeginning) {
  figure->setAnimation("reach", Play::Loop);
  game.wait(1.5s);
  figure->addAnimation("lower", Play::Once);
  game.wait(0.25s);
  // At 1.75 s the second lap is three quarters through, and the linear ease adds 60 * 0.75 = 45 to
  // the arm's 100.
  EXPECT_THAT(hand(), IsAt(145, 500));
  EXPECT_TRUE(figure->hasQueuedAnimation());
  // Fifteen frames finish the lap and forty play the queued turn. The hand is 100 from the
  // shoulder again, so nothing of the reach may linger.
  game.step(15 + 40);
  EXPECT_THAT(hand(), IsAt(0, 400));
  EXPECT_FALSE(figure->hasQueuedAnimation());

  game.wait(5s);
  // The turn ended long ago, so there is no lap to wait for and half a second already gives 100 +
  // 30.
  figure->addAnimation("reach", Play::Once);
  game.wait(0.5s);
  EXPECT_THAT(hand(), IsAt(130, 500));
}

TEST_F(SkeletonTest, TheCacheParsesOnceAndKeepsItsDataWhenTheNodesGo) {
  figure->removeFromParent();
  game.step();
  // The file that was parsed in SetUp is now empty. The load can succeed only from what the cache
  // kept, although the node that used it is gone.
  const std::string unreadable = file("figure.json", "");
  EXPECT_TRUE(skeletons().load(unreadable, atlas));
  EXPECT_EQ(settings().get<int>("SpineIndex"), 2);
  EXPECT_EQ(settings().get<int>("SpineResetData"), 1001);
}

TEST_F(SkeletonTest, ADamagedFigureOrAnUnknownAnimationIsNamedAndDoesNoHarm) {
  figure->setAnimation("dance", Play::Loop);
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("dance")));
  // In turn: broken syntax, a list where an object belongs, a bone that is its own parent, and a
  // slot on a bone that does not exist.
  for (const char* damage : {"{", "[]", R"({"bones": [{"name": "loop", "parent": "loop"}]})",
                             R"({"bones": [], "slots": [{"name": "a", "bone": "none", "region": "hand"}]})"}) {
    auto& broken = stage().addChild(std::make_unique<Skeleton>(SkeletonData::load(file("bad.json", damage), atlas)));
    broken.setAnimation("reach", Play::Loop);
    game.step();
    EXPECT_EQ(shownAt({100, 500}), kBlue);
    // Exactly one error is expected, so asking the broken figure for an animation must not add
    // another.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("bad.json"))) << damage;
  }
}

}  // namespace

}  // namespace glimmer

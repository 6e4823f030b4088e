/*
 * Checks the face mask, the shower, the towel and the spray, largely by reading pixels off the
 * rendered screen and opacities off sprites. The tools depend on each other through her state: the
 * brush lays a mask, the water fades it and leaves drops, and the drops are what lets the towel be
 * picked up. Points on her face and points for the finger are therefore kept apart.
 */
#include "SpaFixture.h"
#include "common/Buttons.h"

namespace glimmer {

namespace {

constexpr const char* kBlueMask = "SV_bluemask.png";
constexpr const char* kFreshLine = "hmm feeling fresh.mp3";

constexpr Vec2 kForehead{385, 585};
constexpr Vec2 kCheek{300, 405};
/// From the finger.
constexpr Vec2 kBrushTip{-40, 82};
// Where the finger holds a shower: the water reaches her from the first two, and leaves drops only from the first.
constexpr Vec2 kSprinkling{560, 480};
constexpr Vec2 kWashing{640, 480};
constexpr Vec2 kAway{640, 150};

// The largest gap in one channel; opacity is left out.
int difference(Rgba one, Rgba other) {
  return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

class MaskTest : public SpaFixture {
 protected:
  static bool blueAt(Vec2 point) {
    const Rgba colour = pixelAt(Game::screen(), point);
    return colour.b > colour.r;
  }

  void brushAcross(Vec2 point) {
    player.pickUp(kRedBrush);
    // The tip must cross the point, so its offset is subtracted: for the forehead at 385, 585 the
    // finger moves at y 503 from x 100 to 485, which carries the tip 60 past the point.
    game.stroke({{100, point.y - kBrushTip.y}, point - kBrushTip + Vec2(60, 0)});
    player.release();
  }

  /// Drops come and go as they trickle, so this counts them whether or not they show just now.
  int wetDrops() const {
    return static_cast<int>(std::ranges::count_if(game.nodes<Sprite>(), [](const Sprite* sprite) {
      return sprite->picture().ends_with("phase4_Water_Drop_animation.png") && sprite->opacity() > 0;
    }));
  }

  void holdShower(Vec2 finger, Game::Seconds time) {
    player.pickUp(kShower);
    game.move(finger);
    game.wait(time);
  }
};

TEST_F(MaskTest, TheSnapshotLiesOnTheSceneWithoutSeamOrShift) {
  // What a pick-up changes anyway: the brush, and the two buttons at the top.
  constexpr Rect kChanging[]{{{0, 60}, {400, 250}}, {{0, 900}, {768, 124}}};
  const Image before = Game::screen();
  player.pickUp(kRedBrush);
  // Without a mask in view the comparison below would prove nothing.
  ASSERT_TRUE(game.shows(kBlueMask));
  const Image after = Game::screen();

  for (Vec2 point{0, 0}; point.y < kDesignSize.y; ++point.y) {
    for (point.x = 0; point.x < kDesignSize.x; ++point.x) {
      if (std::ranges::any_of(kChanging, [&](const Rect& area) { return area.contains(point); })) continue;
      ASSERT_LE(difference(pixelAt(before, point), pixelAt(after, point)), 2) << point.x << ", " << point.y;
    }
  }
}

TEST_F(MaskTest, TheMaskAppearsUnderTheBrushAndLastsUntilThePageIsTurned) {
  brushAcross(kForehead);
  EXPECT_TRUE(blueAt(kForehead));
  EXPECT_FALSE(blueAt(kCheek));
  brushAcross(kCheek);
  EXPECT_TRUE(blueAt(kForehead));
  EXPECT_TRUE(blueAt(kCheek));

  player.turnPages(1);
  EXPECT_FALSE(blueAt(kForehead));
  // Brushing the cheek again must not bring back the forehead's old mask.
  player.turnPages(-1);
  brushAcross(kCheek);
  EXPECT_FALSE(blueAt(kForehead));
  EXPECT_TRUE(blueAt(kCheek));
}

TEST_F(MaskTest, TheWashPausesWhileTheWaterMissesHerAndEndsWithDropsAndATowel) {
  player.rubWith(kRedBrush);
  holdShower(kWashing, 2s);
  game.move(kAway);
  const int halfway = game.sprite(kBlueMask).opacity();
  // 2 s of water take off 120, that is 60 a second, so the 2.5 s below can take off a remainder of
  // up to 150.
  EXPECT_NEAR(halfway, kOpaque - 120, 3);
  game.wait(1s);
  EXPECT_EQ(game.sprite(kBlueMask).opacity(), halfway);
  EXPECT_EQ(wetDrops(), 0);
  EXPECT_FALSE(ready(game.sprite(kTowel)));

  game.move(kWashing);
  game.wait(2.5s);
  EXPECT_FALSE(player.holdsTool());
  EXPECT_FALSE(game.shows(kBlueMask));
  EXPECT_FALSE(game.shows("SV_dirty-mask.png"));
  EXPECT_TRUE(game.playing(kFreshLine));
  EXPECT_EQ(wetDrops(), 18);
  EXPECT_TRUE(ready(game.sprite(kTowel)));
}

TEST_F(MaskTest, AnUnfinishedMaskWashesOffWithoutCleaningHerAndCanBeBegunAgain) {
  brushAcross(kForehead);
  player.shower();
  EXPECT_FALSE(game.shows(kBlueMask));
  // The dirt keeps its full opacity, because a partly brushed mask earns no cleaning.
  EXPECT_EQ(game.sprite("SV_dirty-mask.png").opacity(), kOpaque);
  EXPECT_FALSE(game.heard(kFreshLine));

  player.rubWith(kRedBrush);
  EXPECT_TRUE(blueAt(kCheek));
  player.shower();
  EXPECT_TRUE(game.heard(kFreshLine));
}

TEST_F(MaskTest, TheTowelServesOnlyWhileSheIsWet) {
  const auto pickedUp = [&] {
    game.press(Game::centreOf(game.sprite(kTowel)));
    const bool held = player.holdsTool();
    player.release();
    return held;
  };
  EXPECT_FALSE(pickedUp());
  // Reaching this point is enough to wet her, even with no time spent there, and that makes the
  // towel usable.
  holdShower(kSprinkling, 0s);
  player.release();
  EXPECT_TRUE(pickedUp());

  game.forget();
  player.rubWith(kTowel);
  EXPECT_EQ(wetDrops(), 0);
  EXPECT_FALSE(game.heard("particle 1.mp3")) << "drying her is no step before the mask has been on";
  EXPECT_FALSE(pickedUp());
}

TEST_F(MaskTest, DropsHiddenWhileTheyFadeInStayHidden) {
  holdShower(kSprinkling, 0s);
  game.lift();
  // After 0.75 s the drops are counted but still fading in; hiding them must also stop that, or
  // the last check would find them again.
  game.wait(0.75s);
  ASSERT_EQ(wetDrops(), 18);
  player.pickUp(kRedBrush);
  game.wait(1s);
  EXPECT_EQ(wetDrops(), 0);
}

TEST_F(MaskTest, TheSprayStartsFromABareFaceEveryTime) {
  player.turnPages(4);
  // Measures her bare forehead first: picking up may change it by 2 at most, a stroke must change
  // it by more than 10, and letting go early must restore it exactly.
  const auto expectBareAtPickUp = [&] {
    const Rgba bare = pixelAt(Game::screen(), kForehead);
    player.pickUp(kSpray);
    EXPECT_LE(difference(pixelAt(Game::screen(), kForehead), bare), 2);
    game.stroke({{650, 310}, {300, 310}});
    EXPECT_TRUE(player.holdsTool());
    EXPECT_GT(difference(pixelAt(Game::screen(), kForehead), bare), 10);
    player.release();
    EXPECT_EQ(pixelAt(Game::screen(), kForehead), bare);
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
  };
  for (int use = 1; use <= 3; ++use) {
    SCOPED_TRACE(use);
    expectBareAtPickUp();
    player.rubWith(kSpray);
    game.wait(1s);
  }
  // Three finished uses, yet one burst.
  EXPECT_EQ(game.timesHeard("particle 1.mp3"), 1);
}

}  // namespace

}  // namespace glimmer

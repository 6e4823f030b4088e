/*
 * Checks how the director swaps scenes, at once or through a round fade, and what happens to
 * actions and touches meanwhile. Tests hand it makers from plain, which append each scene to built
 * when the director calls them, so built tells both the order of building and which requests were
 * dropped.
 */
#include "PlatformTest.h"
#include "platform/kit/SoundAction.h"

namespace glimmer {

namespace {

class DirectorTest : public PlatformTest {
 protected:
  /// A scene of one colour that counts the touches that it hears.
  Director::SceneMaker plain(Rgba colour) {
    // The scene's ownership leaves with the return value, so built holds plain pointers that are
    // valid only while the director keeps the scene.
    return [this, colour] {
      auto scene = std::make_unique<Scene>();
      built.push_back(scene.get());
      // Four points times 256 is 1024, enough to colour the corner as well as the centre.
      createSprite(*scene, block({4, 4}, colour), kDesignCentre).setScale(256);
      scene->listen(TouchListener{[this](const Touch&) { return ++touches > 0; }});
      return scene;
    };
  }

  std::vector<Scene*> built;
  int touches = 0;
};

TEST_F(DirectorTest, ASceneReplacedFromItsOwnCallbackLastsOutTheFrameAndASecondChangeIsNeverBuilt) {
  const Scene* leaving = &stage();
  const Scene* runningLaterInTheFrame = nullptr;
  stage().run(SoundAction::create("awesome.mp3", 9));
  stage().run(instantly([&](Node&) {
    director().replaceScene(plain(kBlue));
    director().replaceScene(plain(kGreen));
  }));
  stage().run(instantly([&](Node&) { runningLaterInTheFrame = &stage(); }));
  game.step();
  EXPECT_EQ(runningLaterInTheFrame, leaving);
  // Two changes were asked for but only one maker ran, and its scene is on stage after the frame.
  EXPECT_THAT(built, ElementsAre(&stage()));
  EXPECT_TRUE(game.heard("awesome.mp3"));
  EXPECT_FALSE(game.playing("awesome.mp3")) << "the actions went with their scene";
}

TEST_F(DirectorTest, TheRoundFadeClosesOnTheOldSceneAndOpensOnTheNewWhileBothRun) {
  constexpr Vec2 kCorner{2, 2};
  director().replaceScene(plain(kRed));
  game.step();
  director().replaceScene(plain(kBlue), 1.0f);
  // With a fade the new scene is built before replaceScene returns, so this loop reaches both
  // scenes.
  for (Scene* scene : built) scene->run(fadeTo(1, 15));
  EXPECT_EQ(shownAt(kCorner), kRed);

  game.step(25);
  const Rgba curtain = shownAt(kCorner);
  EXPECT_NE(curtain, kRed);
  EXPECT_EQ(shownAt(kDesignCentre), kRed);
  game.step(5);
  // Thirty of 60 frames have passed, so both stand at (255 + 15) / 2 = 135. A paused scene would
  // lag behind.
  for (const Scene* scene : built) EXPECT_EQ(scene->opacity(), 135);
  game.step(5);
  EXPECT_EQ(shownAt(kCorner), curtain);
  EXPECT_EQ(shownAt(kDesignCentre), kBlue);

  // 25 + 5 + 5 + 24 is frame 59, the last on which the old scene is still the stage.
  game.step(24);
  EXPECT_EQ(&stage(), built[0]);
  game.step();
  EXPECT_EQ(&stage(), built[1]);
  EXPECT_EQ(shownAt(kCorner), kBlue);
}

TEST_F(DirectorTest, InputIsOffForAWholeFadeWhateverTheScenesDoAndOnAfterIt) {
  director().replaceScene(plain(kRed));
  game.step();
  director().replaceScene(plain(kBlue), 1.0f);
  for (int taps = 0; taps < 29; ++taps) {
    // Neither switching input on nor asking for another scene may take effect during the fade.
    input().setEnabled(true);
    director().replaceScene(plain(kGreen));
    game.tap(kDesignCentre);
  }
  // Switched off during the fade, input must still be on once it ends.
  input().setEnabled(false);
  game.step(2);
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(built.size(), 2u);
  game.tap(kDesignCentre);
  EXPECT_EQ(touches, 1);
}

}  // namespace

}  // namespace glimmer

/*
 * Plays whole visits to the spa: entering, turning pages, holding and dropping tools, finishing
 * the treatment and leaving by button or back key. Much of it concerns locks on input, with steps
 * timed to fall inside a lock or just after it; touches made during one must be lost and not
 * carried out later. The record of sounds is the main witness, since a loop still playing would
 * betray a tool that was never put down.
 */
#include "SpaFixture.h"
#include "platform/scene/Input.h"
#include "shell/LevelScreen.h"
#include "spa/Spa_View.h"
#include "studio/Makeup_View.h"

namespace glimmer {

namespace {

constexpr Vec2 kHome{68, 960};
// Leaves for the makeup scene; the arrow that turns pages is SpaPlayer::kNextArrow.
constexpr Vec2 kNext{704, 960};
constexpr const char* kGlowingLine = "hmm my skin is glowing.mp3";
constexpr const char* kOpeningLine = "i need to look more beautiful i think i need a relaxing spa.mp3";

class SpaSceneTest : public SpaFixture {
 protected:
  /// The first tool of each page that is in view.
  std::vector<std::string> pagesShown() const {
    // One icon stands for each of the six pages, in page order, so a result with two entries would
    // mean two pages in view at once.
    std::vector<std::string> shown{kRedBrush, "SV_yellowbrush.png", "SV_Cucumberon-plate.png", "SV_tweezers_s.png",
                                   kSpray,    "SV_glow_sponge.png"};
    std::erase_if(shown, [&](const std::string& icon) { return !game.shows(icon); });
    return shown;
  }
};

TEST_F(SpaSceneTest, BroadZigzagsFinishEveryStepAndHerSkinGlows) {
  constexpr const char* kBlemishes[]{"SV_dirty-mask.png",   "SV_face_dot.png",    "SV_pimple.png",
                                     "SV_pimple_dot.png",   "SV_eye_blackag.png", "SV_LetftEyebrow1.png",
                                     "SV_RightEyebrow4.png"};
  for (const char* blemish : kBlemishes) EXPECT_TRUE(game.shows(blemish)) << blemish;
  // Runs after each tool. The glowing line must be unheard until the last sponge, and no tool may
  // leave its loop running.
  player.afterWorking = [&](const std::string& icon) {
    EXPECT_THAT(game.loopsPlaying(), IsEmpty()) << icon;
    EXPECT_EQ(game.heard(kGlowingLine), icon == "SV_shinerSponge.png") << icon;
  };
  player.doEverything();
  game.wait(3s);

  for (const char* blemish : kBlemishes) EXPECT_FALSE(game.shows(blemish)) << blemish;
  for (const char* line : {"hmm feeling fresh.mp3", "HMM FEELING GOOD .mp3", "ALL THE PIMPLES ARE GONE NOW .mp3",
                           "hmm feeling much better.mp3", "MY EYE BROWS ARE IN SHAPE .mp3", "dark circles are gone.mp3",
                           "WOW MY FACE IS GLOWING .mp3", kGlowingLine}) {
    EXPECT_EQ(game.timesHeard(line), 1) << line;
  }
  EXPECT_TRUE(game.playing(kGlowingLine));
  EXPECT_EQ(game.timesHeard("particle.mp3"), 2) << "with her line, and with the confetti";
  EXPECT_FALSE(game.sprite("Common_Setting_next.png").idle());
}

TEST_F(SpaSceneTest, AVisitStartsAFreshMakeoverWithTheOpeningLine) {
  game.open(Destination::Hub);
  state.DressFlag = state.Selected_Lipstick = 3;
  state.isMakeupMaintain = true;
  game.forget();

  game.open(Destination::Spa);
  game.wait(0.3s);
  EXPECT_EQ(state.DressFlag, 0);
  EXPECT_EQ(state.Selected_Lipstick, 0);
  EXPECT_FALSE(state.isMakeupMaintain);
  EXPECT_EQ(game.timesHeard("Tool Entry & Exit 1.mp3"), 4);
  EXPECT_EQ(game.timesHeard(kOpeningLine), 1);
}

TEST_F(SpaSceneTest, TheArrowsPassTheSixPagesAndStopAtTheEnds) {
  const auto walk = [&](int direction, std::initializer_list<const char*> icons) {
    for (const char* icon : icons) {
      player.turnPages(direction);
      EXPECT_THAT(pagesShown(), ElementsAre(icon));
      EXPECT_EQ(game.shows("Pimple_Dirt_Remover-copy_1.png"), game.shows("SV_tweezers_s.png")) << icon;
    }
  };
  // Five steps reach the last page; the sixth press must change nothing, hence the repeated icon.
  walk(1, {"SV_yellowbrush.png", "SV_Cucumberon-plate.png", "SV_tweezers_s.png", kSpray, "SV_glow_sponge.png",
           "SV_glow_sponge.png"});
  walk(-1, {kSpray, "SV_tweezers_s.png", "SV_Cucumberon-plate.png", "SV_yellowbrush.png", kRedBrush, kRedBrush});
}

TEST_F(SpaSceneTest, AToolLeavesTheCounterAndFliesBackWhileInputWaits) {
  player.pickUp(kShower);
  game.stroke({{600, 500}});
  EXPECT_FALSE(game.shows(kShower));
  // The sprite hangs 10 left of and 150 above the finger.
  EXPECT_THAT(game.sprite("SV_moving_shower.png").position(), IsAt(590, 650));

  game.lift();
  EXPECT_THAT(game.loopsPlaying(), IsEmpty());
  game.wait(0.6s);
  EXPECT_TRUE(game.shows(kShower));
  EXPECT_FALSE(game.shows("SV_moving_shower.png"));
  // Comes 0.6 s after the lift, when the shower is back in view but input is still off, so this
  // tap must be lost.
  game.tap(SpaPlayer::kNextArrow);
  game.wait(0.2s);
  EXPECT_THAT(pagesShown(), ElementsAre(kRedBrush));
  player.turnPages(1);
  EXPECT_THAT(pagesShown(), ElementsAre("SV_yellowbrush.png"));
}

TEST_F(SpaSceneTest, WhileAToolIsInHandAnotherFingerDoesNothing) {
  const Vec2 brush = Game::centreOf(game.sprite(kRedBrush));
  player.pickUp(kShower);
  game.stroke({{600, 500}});
  game.forget();
  for (const Vec2 point : {brush, SpaPlayer::kNextArrow, kHome, kNext}) {
    game.press(point, 1);
    // The moves of finger 1 must not drag the shower either, so its position is checked as well as
    // the sounds.
    game.move({300, 400}, 1);
    game.lift(1);
  }
  EXPECT_THAT(game.speaker.started, IsEmpty());
  EXPECT_THAT(game.sprite("SV_moving_shower.png").position(), IsAt(590, 650));
  EXPECT_THAT(game.loopsPlaying(), ElementsAre("Shower.mp3"));

  player.release();
  EXPECT_THAT(game.loopsPlaying(), IsEmpty());
  // The red brush is still there: the touches were dropped and not saved for after the release.
  EXPECT_THAT(pagesShown(), ElementsAre(kRedBrush));
  EXPECT_TRUE(game.shows(kShower));
}

TEST_F(SpaSceneTest, SheIntroducesAToolAlwaysAtFirstThenSometimesAndNeverOnceItsWorkIsDone) {
  constexpr int kPickUps = 16;
  const auto promptsIn = [&](int pickUps) {
    game.forget();
    for (int done = 0; done < pickUps; ++done) {
      player.pickUp("SV_pimple_pin_s.png");
      player.release();
    }
    return game.timesHeard("i hate pimples.mp3");
  };
  player.turnPages(3);
  EXPECT_EQ(promptsIn(1), 1);
  // After the first time it is left to chance, so some of the 16 pick-ups must prompt and some
  // must not.
  EXPECT_THAT(promptsIn(kPickUps), testing::AllOf(testing::Gt(0), testing::Lt(kPickUps)));
  player.rubWith("SV_pimple_pin_s.png");
  EXPECT_EQ(promptsIn(kPickUps), 0);
}

TEST_F(SpaSceneTest, HomeAndNextLeaveBehindTheLoadingPictureAndInputStaysOff) {
  for (const Vec2 button : {kHome, kNext}) {
    // Early enough for the opening line's unlocking to fall after the tap.
    game.open(Destination::Spa);
    game.wait(0.9s);
    game.tap(button);
    EXPECT_TRUE(game.shows("Loading_Background.png"));
    // Input must stay off in each of 80 frames, so that the unlocking from the opening cannot
    // switch it back on while the picture is up.
    for (int frame = 0; frame < 80; ++frame) {
      ASSERT_FALSE(input().enabled()) << "frame " << frame;
      game.step();
    }
    EXPECT_FALSE(game.playing(kOpeningLine));
    game.wait(0.3s);
    EXPECT_TRUE(button == kHome ? game.scene<LevelScreen>() != nullptr : game.scene<Makeup_View>() != nullptr);
  }
}

TEST_F(SpaSceneTest, TheBackKeyWaitsForALockButNotForAToolInHand) {
  game.tap({384, 800});
  // This press falls into the lock the tap set off and must be dropped, since 1.1 s later the spa
  // is still there.
  game.back();
  game.wait(1.1s);
  ASSERT_TRUE(game.scene<Spa_View>());

  player.pickUp(kShower);
  game.back();
  EXPECT_THAT(game.loopsPlaying(), IsEmpty());
  // Unlike home and next, the back key brings no loading picture.
  EXPECT_FALSE(game.shows("Loading_Background.png"));
  game.wait(0.8s);
  game.lift();
  game.wait(0.3s);
  EXPECT_TRUE(game.scene<LevelScreen>());
  EXPECT_TRUE(input().enabled());
}

TEST_F(SpaSceneTest, AToolHeldAsTheBackKeyLeavesIsPutDownWhereItIs) {
  player.pickUp(kShower);
  game.stroke({{600, 500}});
  const Sprite& shower = game.sprite("SV_moving_shower.png");
  game.backAndLift();
  EXPECT_THAT(game.speaker.started, IsEmpty());
  // No flight back: the shower stays at the place given by the last move. The checks come before
  // the wait, while the spa is still the scene.
  EXPECT_TRUE(shower.idle());
  EXPECT_THAT(shower.position(), IsAt(590, 650));
  EXPECT_THAT(game.loopsPlaying(), IsEmpty());
  game.wait(0.7s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

}  // namespace

}  // namespace glimmer

/*
 * Plays the photo scene and checks its camera, the moving of the girl and her partner, the
 * effects, the blinking and the ways out. Much of it is about timing: a photo blocks touches for a
 * while, the back key works after about two seconds in the scene, and the partner cannot be used
 * while he comes in. The waits place an action just before or after such a limit, so changing one
 * can make a test check nothing.
 */
#include <filesystem>
#include <set>

#include "GameTest.h"
#include "common/Sounds.h"
#include "dressup/Phase6.h"
#include "harness/PhotoPlayer.h"
#include "shell/LevelScreen.h"

namespace glimmer {

namespace {

constexpr const char* kGalleryCall = "SaveImageToGallery Image_Save.png";
constexpr const char* kPoseLine = "select your favourite pose.mp3";
constexpr Vec2 kCamera{677, 370};

class PhotoTest : public GameTest {
 protected:
  PhotoTest() { game.open(Destination::Photo); }

  Vec2 placeOf(const std::string& picture) const { return Game::centreOf(game.sprite(picture)); }
  Vec2 partner() const { return placeOf("P6_Char_Boy.png"); }
  Character& girl() const { return *game.scene<Character>(); }

  // Gives 0 to 4. The partner's button has two pictures and counts once, whichever of them is
  // showing.
  int buttonsShown() const {
    return game.shows("menu.png") + game.shows("Camera Btn.png") + game.shows("ImgBtnParticle.png") +
           (game.shows("ImgBtnBoy_1.png") || game.shows("ImgBtnBoy_2.png"));
  }

  PhotoPlayer player{game};
};

TEST_F(PhotoTest, OpensWithTheGirlAloneAndInvitesToAPhoto) {
  game.wait(0.1s);
  EXPECT_TRUE(game.heard("lets create some beautiful memories by clickng a photo.mp3"));
  EXPECT_FALSE(game.shows("P6_Char_Boy.png"));
  EXPECT_EQ(buttonsShown(), 4);
  for (const ParticleSystem* effect : game.nodes<ParticleSystem>()) EXPECT_FALSE(effect->emitting());
}

TEST_F(PhotoTest, ThePhotoIsTheSceneWithoutButtonsOrFlash) {
  player.togglePartner();
  player.dragGirlTo({330, 380});
  // Hidden by hand to get a picture to compare the photo with; the tap on an empty spot below then
  // has to bring the buttons back.
  for (const char* button : {"menu.png", "ImgBtnBoy_2.png", "ImgBtnParticle.png", "Camera Btn.png"})
    game.sprite(button).setVisible(false);
  const Image withoutButtons = Game::screen();
  game.tap({20, 20});
  ASSERT_EQ(buttonsShown(), 4);

  game.tap(kCamera);
  EXPECT_TRUE(game.shows("Img_FlashImage.png"));
  EXPECT_TRUE(game.called(kGalleryCall));
  const Image photo = game.savedPicture("Image_Save.png");
  for (const Vec2 point :
       {kCamera, Vec2(65, 960), Vec2(677, 249), Vec2(677, 117), partner(), placeOf("DS_Dress10.png")})
    EXPECT_EQ(pixelAt(photo, point), pixelAt(withoutButtons, point));

  game.wait(0.5s);
  EXPECT_FALSE(game.shows("Img_FlashImage.png"));
  EXPECT_EQ(buttonsShown(), 4);
  EXPECT_TRUE(game.playing("Camera Click.mp3"));
  EXPECT_EQ(std::ranges::count_if(kPraiseLines, [&](const char* line) { return game.heard(line); }), 1);
}

TEST_F(PhotoTest, APhotoThatCannotBeWrittenDoesNotGoToTheGallery) {
  std::filesystem::create_directories(game.dataFolder() / "Image_Save.png" / "in the way");
  player.takePhoto();
  EXPECT_FALSE(game.called(kGalleryCall));
  EXPECT_THAT(game.takeErrors(), Contains(HasSubstr("Image_Save.png")));
  EXPECT_EQ(buttonsShown(), 4);
}

TEST_F(PhotoTest, AfterAPhotoTouchesWaitButTheBackKeyDoesNot) {
  game.wait(1.1s);
  game.tap(kCamera);
  // At 1.3 seconds after the photo the touch is still ignored, and 0.4 seconds later it turns her.
  // The waits also bring the scene past the two seconds that the back key needs further down.
  game.wait(1.3s);
  player.turnGirl();
  EXPECT_EQ(girl().scale().x, 1);
  game.wait(0.4s);
  player.turnGirl();
  EXPECT_EQ(girl().scale().x, -1);

  game.tap(kCamera);
  game.back();
  EXPECT_THAT(game.speaker.playing, IsEmpty());
  game.wait(1.1s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(PhotoTest, TheCameraTakesHoldOfNobodyWhoStandsUnderIt) {
  player.togglePartner();
  // The bounds stop him at x 600, where his sprite still covers the camera, so one press could
  // reach both.
  player.dragPartnerTo({700, 511});
  ASSERT_TRUE(game.sprite("P6_Char_Boy.png").hit(kCamera));
  game.press(kCamera);
  EXPECT_TRUE(game.called(kGalleryCall));
  EXPECT_EQ(buttonsShown(), 4);
  game.wait(1.7s);
  game.move({300, 500});
  EXPECT_THAT(partner(), IsAt(600, 511));
}

TEST_F(PhotoTest, AHoldWhoseEndThePhotoSwallowsIsLetGo) {
  game.press(PhotoPlayer::kOnTheGirl);
  game.press(kCamera, 1);
  // Both lifts come while the photo blocks touches. If the hold on the girl outlived them, the
  // later drag across an empty spot would move her.
  game.lift();
  game.lift(1);
  game.wait(1.7s);
  game.drag({20, 20}, {{100, 100}});
  EXPECT_THAT(girl().position(), IsAt(0, 0));
  EXPECT_TRUE(game.shows("DS_shadow.png"));
}

TEST_F(PhotoTest, AHoldThatTheBackKeyEndsLeavesTheButtonsAwayAsTheSceneFades) {
  game.wait(2.1s);
  game.press(PhotoPlayer::kOnTheGirl);
  game.stroke({PhotoPlayer::kOnTheGirl + Vec2(40, 0)});
  ASSERT_EQ(buttonsShown(), 0);
  game.backAndLift();
  // An ordinary lift brings the four buttons back; after the back key they must stay away.
  EXPECT_EQ(buttonsShown(), 0);
  EXPECT_FALSE(game.shows("DS_shadow.png"));
  game.wait(0.7s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(PhotoTest, ThePartnerComesInIsMovedWithinBoundsAndLeaves) {
  game.tapOn("ImgBtnBoy_1.png");
  game.wait(0.8s);
  game.tapOn("ImgBtnBoy_2.png");
  game.drag({540, 511}, {{540, 560}});
  game.wait(1s);
  EXPECT_THAT(partner(), IsAt(449, 511)) << "neither he nor his button can be used while he moves";
  EXPECT_TRUE(game.heard("hmm looking good together.mp3"));

  game.press(partner());
  // Touching him hides the buttons at once, whereas the girl's stay until she is dragged, because
  // a mere tap turns her.
  EXPECT_EQ(buttonsShown(), 0);
  game.stroke({{0, 1000}});
  game.lift();
  EXPECT_THAT(partner(), IsAt(190, 580));
  EXPECT_THAT(girl().position(), IsAt(0, 0));
  EXPECT_EQ(buttonsShown(), 4);

  player.togglePartner();
  EXPECT_FALSE(game.shows("P6_Char_Boy.png"));
  player.togglePartner();
  // He returns to his first place, not to 190,580 where he was left.
  EXPECT_THAT(partner(), IsAt(449, 511));
}

TEST_F(PhotoTest, ATapTurnsTheGirlAndADragMovesHerWithinBounds) {
  const Vec2 start = placeOf("DS_Ch1.png");
  game.press(PhotoPlayer::kOnTheGirl);
  // The press itself mirrors her about the middle of the 768 wide screen, before any lift.
  EXPECT_THAT(placeOf("DS_Ch1.png"), IsAt(768 - start.x, start.y));
  EXPECT_FALSE(game.shows("DS_shadow.png"));
  EXPECT_EQ(buttonsShown(), 4);
  game.stroke({{760, 10}});
  EXPECT_EQ(buttonsShown(), 0);
  game.lift();
  EXPECT_THAT(girl().position(), IsAt(130, -105));

  player.dragGirlTo({400, 400});
  // The second touch mirrors her back, and this drag ends exactly at the start although the first
  // left her at 130,-105.
  EXPECT_THAT(placeOf("DS_Ch1.png"), IsAt(start.x, start.y));
  EXPECT_TRUE(game.shows("DS_shadow.png"));
}

TEST_F(PhotoTest, ThePoseLineComesFirstThenOnlySometimesAndAfterAPause) {
  const auto poseEvery = [&](Game::Seconds pause) {
    game.forget();
    for (int pose = 0; pose < 20; ++pose) {
      player.turnGirl();
      game.wait(pause);
    }
    return game.timesHeard(kPoseLine);
  };
  // Forty seconds of turning every two seconds bring the line once. At 3.1 seconds it comes again,
  // but on fewer than 15 of 20 turns.
  EXPECT_EQ(poseEvery(2s), 1);
  EXPECT_THAT(poseEvery(3.1s), testing::AllOf(testing::Gt(0), testing::Lt(15)));
}

TEST_F(PhotoTest, TheWandReachesAllFourEffects) {
  std::set<const ParticleSystem*> started;
  // Enough presses for a random choice: with four equal chances, a given effect is missed 25 times
  // in a row with a probability of 0.75 to the power of 25, below 0.1 percent.
  for (int press = 0; press < 25; ++press) {
    player.startEffect();
    for (const ParticleSystem* effect : game.nodes<ParticleSystem>()) {
      if (effect->emitting()) started.insert(effect);
    }
  }
  EXPECT_EQ(started.size(), 4u);
}

TEST_F(PhotoTest, BothBlinkBriefly) {
  player.togglePartner();
  game.wait(1s);
  for (const char* closedEyes : {"P6_Char_EB.png", "P6_Boy_EB.png"}) {
    int framesClosed = 0;
    for (int frame = 0; frame < 400; ++frame) {
      game.step();
      framesClosed += game.shows(closedEyes);
    }
    // Out of 400 frames this allows 2.5 to 7 percent with closed eyes, so both no blinking and
    // eyes that stay shut fail.
    EXPECT_THAT(framesClosed, testing::AllOf(testing::Ge(10), testing::Le(28))) << closedEyes;
  }
}

TEST_F(PhotoTest, HomeLeavesAtOnceButTheBackKeyOnlyAfterTwoSeconds) {
  game.back();
  game.wait(1.1s);
  ASSERT_TRUE(game.scene<Phase6>());
  // Only 1.1 seconds have been waited, too soon for the back key, yet the home button works.
  player.goHome();
  EXPECT_TRUE(game.scene<LevelScreen>());
}

}  // namespace

}  // namespace glimmer

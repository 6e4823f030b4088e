/*
 * Follows the game from launch to the title and through pause, resume and calls coming in from the
 * host. game.launch() can be repeated within a test: the record of host calls starts afresh, while
 * settings() keeps its values, so a test can plant settings and launch again to see how start-up
 * treats them. Stepping single frames or waiting short spans lets the tests pin down exact moments
 * and unfinished movements.
 */
#include "GameTest.h"
#include "common/Language.h"
#include "platform/storage/Settings.h"
#include "shell/AndroidJNI.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"

namespace glimmer {

namespace {

using LaunchTest = GameTest;

TEST_F(LaunchTest, TheSplashGivesWayToTheTitleWithTheMusicPlaying) {
  game.launch();
  EXPECT_EQ(game.speaker.music, "level  screen.mp3");
  game.step(11);
  EXPECT_TRUE(game.shows("Splash.png"));
  game.step();
  EXPECT_TRUE(game.scene<MainScreen>());
  EXPECT_TRUE(game.called("sendScreen Glimmerlane : MainScreen"));
}

TEST_F(LaunchTest, TheHostHearsTheDeviceLanguageAndThenTheOneInUse) {
  // asked is the id for the device code, used the one the game settles on: "da" asks for 9 but
  // gets 13, while an unknown or empty code asks for 13 at once.
  const struct {
    const char* code;
    std::string asked;
    std::string used;
  } cases[]{{"zh", "54", "54"}, {"da", "9", "13"}, {"xx", "13", "13"}, {"", "13", "13"}};
  for (const auto& [code, asked, used] : cases) {
    game.host.language = code;
    game.launch();
    EXPECT_THAT(game.host.calls, ElementsAre("call_multilang " + asked, "call_multilang " + used, "hideMore")) << code;
  }
}

TEST_F(LaunchTest, TranslationsFallBackToEnglishAndThenToTheKey) {
  game.host.language = "de";
  game.launch();
  EXPECT_EQ(ZelMultiLanguageString("Shoes"), "Schuhe");
  EXPECT_EQ(ZelMultiLanguageString("No such key"), "No such key");
  // 9 is the id that "da" asks for; the others lie below zero or above 54.
  for (const int strayId : {-5, 9, 55, 1 << 30}) {
    chooseLanguage(strayId);
    EXPECT_EQ(ZelMultiLanguageString("Shoes"), "Shoes") << strayId;
  }
}

TEST_F(LaunchTest, TheSkeletonRegistryIsResetAtLaunchAndSurvivesAbsurdNumbers) {
  game.open(Destination::Title);
  EXPECT_EQ(settings().get<std::string>("1000"), "Pinkora.atlas");
  EXPECT_EQ(settings().get<int>("SpineIndex"), 2) << "the second title comes from the cache";

  // INT_MAX leaves no room for adding one, and -7 is no usable index; the launch must survive
  // both.
  settings().store({{"SpineResetData", INT_MAX}, {"SpineDataIndexNumber_Pinkora.atlas", -7}});
  game.launch();
  EXPECT_FALSE(settings().get<bool>("SpineDataFlag_Pinkora.atlas"));
  EXPECT_EQ(settings().get<int>("SpineResetData"), 1000);

  // The splash is still up, so the flag is set before the title loads its skeleton.
  settings().store({{"SpineDataFlag_Pinkora.atlas", true}});
  game.wait(1s);
  EXPECT_FALSE(game.scene<Skeleton>()->boundingBox().empty());
}

TEST_F(LaunchTest, TheBackgroundIsSilentAndStillAndASwitchThatIsOffStaysOff) {
  game.launch();
  state.music = false;
  game.delegate.enterBackground();
  // Without the pause the title would be there after twelve frames.
  game.wait(1s);
  EXPECT_TRUE(game.scene<SplashActivity>());
  EXPECT_TRUE(game.speaker.effectsPaused);
  EXPECT_EQ(game.speaker.effectsVolume, 0);

  game.delegate.enterForeground();
  EXPECT_FALSE(game.speaker.effectsPaused);
  EXPECT_EQ(game.speaker.effectsVolume, 1);
  EXPECT_EQ(game.speaker.musicVolume, 0);
}

TEST_F(LaunchTest, TheForegroundBringsBackTheMusicAndTheSceneGoesOn) {
  game.launch();
  state.effects = false;
  game.delegate.enterBackground();
  EXPECT_EQ(game.speaker.musicVolume, 0);

  game.delegate.enterForeground();
  EXPECT_EQ(game.speaker.musicVolume, 1);
  EXPECT_EQ(game.speaker.effectsVolume, 0);
  game.wait(0.2s);
  EXPECT_TRUE(game.scene<MainScreen>());
}

TEST_F(LaunchTest, ABannerShrinksTheSceneTowardItsTopAndNonsenseIsIgnored) {
  game.open(Destination::Hub);
  // The blank and the unit are skipped and 79 becomes 80, giving scale 0.8: the lower edge rises
  // to 1024 * 0.2 = 204.8 while the top stays at 1024.
  AndroidJNI::ScaleMyView(" 79px");
  game.wait(0.5s);
  const Scene& scene = *director().runningScene();
  EXPECT_THAT(scene.boundingBox().origin, IsAt(0, 204.8));
  EXPECT_THAT(scene.boundingBox().farCorner(), IsAt(768, 1024));
  EXPECT_FLOAT_EQ(settings().get<float>("Scale_Ratio"), 0.8f);

  AndroidJNI::ScaleMyView("79");
  // The first of the two large numbers is the greatest int, which has no successor; the second
  // does not fit an int at all.
  for (const char* nonsense : {"", "tall", "-1", "2147483647", "99999999999999999999999"}) {
    AndroidJNI::ScaleMyView(nonsense);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("ScaleMyView"))) << nonsense;
  }
  EXPECT_TRUE(scene.idle());
  EXPECT_EQ(state.ScalePixels, 80);
}

TEST_F(LaunchTest, TheLastOfTwoBannerRequestsHolds) {
  game.open(Destination::Hub);
  const struct {
    const char* first;
    const char* last;
    float scale;
  } cases[]{{"49", "99", 1}, {"79", "49", 0.5f}};
  // The second request comes at once or 0.2 s later, so it may meet a movement that is still
  // running; either way 49 must end at 0.5 and 99 at 1.
  for (const auto gap : {0.0s, 0.2s}) {
    for (const auto& [first, last, scale] : cases) {
      AndroidJNI::ScaleMyView(first);
      game.wait(gap);
      AndroidJNI::ScaleMyView(last);
      game.wait(1s);
      EXPECT_FLOAT_EQ(director().runningScene()->scale().y, scale) << first << " then " << last << ", " << gap.count();
    }
  }
}

TEST_F(LaunchTest, AdvertisementNoticesShowABoxAndAreStored) {
  game.launch();
  AndroidJNI::isAdColonyAdAvailable();
  EXPECT_TRUE(game.called("box AdColony ad Available: AdColony ad Available"));
  game.launch();
  EXPECT_TRUE(settings().get<bool>("isAdColonyAdAvailable"));
  AndroidJNI::AdColonyVideoShown();
  EXPECT_FALSE(settings().get<bool>("isAdColonyAdAvailable"));
}

}  // namespace

}  // namespace glimmer

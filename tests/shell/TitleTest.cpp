/*
 * Tests the title from its greeting to its departure, by measuring when it accepts input and what
 * its buttons, the logo, the girl and the back key cause. The answering helpers empty the record
 * of sounds and calls before they act, so an earlier line cannot pass for an answer, but calls
 * made before a helper are lost to later checks. Sound switches last until the next launch, while
 * the design counters live in settings() and outlast it.
 */
#include "GameTest.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/storage/Settings.h"
#include "shell/AndroidJNI.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"

namespace glimmer {

namespace {

constexpr Vec2 kOnTheGirl{200, 500};
constexpr Vec2 kOnThePlate{381, 872};
/// On the logo's crown, which stands above its plate.
constexpr Vec2 kOnTheCrown{381, 990};

class TitleTest : public GameTest {
 protected:
  /// To the first frame of the title, as it follows the splash.
  void launch() {
    game.launch();
    game.wait(0.2s);
  }

  // Input opens between 3.45 and 3.55 s after the first frame, as the first test measures, so 3.6
  // s is just enough; forget() then drops the greeting, which is the same sound as the logo's
  // answer.
  void launchAndWaitForInput() {
    launch();
    game.wait(3.6s);
    game.forget();
  }

  bool answers(Vec2 point, const std::string& line) {
    game.forget();
    game.tap(point);
    return game.heard(line);
  }
  bool logoAnswers(Vec2 point = kOnThePlate) { return answers(point, "glimmerlane.mp3"); }
  bool girlAnswers() { return answers(kOnTheGirl, "Girl_Wink.mp3"); }

  auto callsOfTheBackKey() {
    game.forget();
    game.back();
    return game.host.calls;
  }
};

TEST_F(TitleTest, ItGreetsThenShowsThePromotionsAndOnlyThenTakesInput) {
  launch();
  game.forget();
  game.wait(0.95s);
  EXPECT_THAT(game.speaker.started, IsEmpty());
  game.wait(1s);
  EXPECT_THAT(game.speaker.started, ElementsAre("glimmerlane.mp3"));
  EXPECT_THAT(game.host.calls, IsEmpty());
  game.wait(0.1s);
  EXPECT_THAT(game.host.calls, ElementsAre("mainScreenTrue", "showMore"));

  game.wait(1.4s);
  game.tapOn("M_sound_on.png");
  EXPECT_TRUE(state.music);
  game.wait(0.1s);
  game.tapOn("M_sound_on.png");
  EXPECT_FALSE(state.music);
}

TEST_F(TitleTest, EveryEntryStartsAFreshMakeover) {
  game.open(Destination::Hub);
  const auto choices = {&state.HairFlag,           &state.EyeBallFlag,      &state.DressFlag,
                        &state.muflerFlag,         &state.ShoesFlag,        &state.NecklessFlag,
                        &state.ClipArtFlag,        &state.Selected_Blush,   &state.Selected_EyeLash,
                        &state.Selected_EyeShadow, &state.Selected_Lipstick};
  const auto hues = {&state.HairFlagcolor, &state.DressFlagcolor, &state.shoes_store, &state.TiaraFlagColor};
  // Entering the title zeroes the hues above but must leave these three as they are.
  const auto keptHues = {&state.MuflurColorFlag, &state.necklash_store, &state.ShoesColorFlag};
  for (int* choice : choices) *choice = 2;
  for (float* hue : hues) *hue = 1;
  for (float* hue : keptHues) *hue = 1;
  state.isMakeupMaintain = true;

  game.open(Destination::Title);
  EXPECT_THAT(choices, testing::Each(testing::Pointee(0)));
  EXPECT_THAT(hues, testing::Each(testing::Pointee(0)));
  EXPECT_THAT(keptHues, testing::Each(testing::Pointee(1)));
  EXPECT_FALSE(state.isMakeupMaintain);
}

TEST_F(TitleTest, OnlyTheFirstEntryEverSetsUpTheDesignCounters) {
  launch();
  // Stops at the splash, so the values below are those the first title stored. They are changed
  // before the title comes up again, which must not put them back.
  game.launch();
  EXPECT_TRUE(settings().get<bool>("IsShoesNeckMaintain"));
  EXPECT_EQ(settings().get<int>("StoreShoes"), 1);
  EXPECT_EQ(settings().get<int>("StoreNeckLess"), 1);

  settings().store({{"StoreShoes", 5}, {"ShoeseMaintain1", true}});
  game.wait(0.2s);
  EXPECT_EQ(settings().get<int>("StoreShoes"), 5);
  EXPECT_TRUE(settings().get<bool>("ShoeseMaintain1"));
}

TEST_F(TitleTest, EachSwitchMutesItsOwnSoundsForThisRunOnly) {
  launchAndWaitForInput();
  game.tapOn("M_vocal_on.png");
  EXPECT_EQ(game.speaker.effectsVolume, 0);
  EXPECT_EQ(game.speaker.musicVolume, 1);
  // Muting takes effect before the button's own sound, so none is started.
  EXPECT_THAT(game.speaker.started, IsEmpty());
  game.tapOn("M_sound_on.png");
  EXPECT_EQ(game.speaker.musicVolume, 0);

  game.open(Destination::Title);
  game.wait(2.5s);
  EXPECT_EQ(game.speaker.musicVolume, 0);
  game.forget();
  game.tapOn("M_vocal_off.png");
  EXPECT_EQ(game.speaker.effectsVolume, 1);
  game.tapOn("M_sound_off.png");
  EXPECT_EQ(game.speaker.musicVolume, 1);
  // Both taps are heard because effects came back first.
  EXPECT_EQ(game.timesHeard("Other button.mp3"), 2);

  game.tapOn("M_vocal_on.png");
  game.tapOn("M_sound_on.png");
  launchAndWaitForInput();
  EXPECT_TRUE(game.shows("M_vocal_on.png") && game.shows("M_sound_on.png"));
}

TEST_F(TitleTest, PlaySparklesOnItsButtonAndFadesToTheHub) {
  launchAndWaitForInput();
  const Vec2 button = Game::centreOf(game.sprite("M_play.png"));
  game.tap(button);
  EXPECT_THAT(Game::centreOf(*game.scene<ParticleSystem>()), IsAt(button.x, button.y));
  EXPECT_THAT(game.speaker.started, testing::SizeIs(2));
  game.wait(0.4s);
  EXPECT_FALSE(director().changingScene());
  game.wait(1.1s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(TitleTest, TheStartUpLockDoesNotGiveInputBackToATitleThatIsLeaving) {
  game.open(Destination::Title);
  game.wait(2.3s);
  game.tapOn("M_play.png");
  game.wait(0.35s);
  game.tapOn("M_multy.png");
  EXPECT_FALSE(game.scene<LanguageSelection>());
  // Play was accepted, so the language button stayed dead because the title is leaving and not
  // because input had yet to open.
  EXPECT_TRUE(game.heard("particle 1.mp3"));
  game.wait(1.2s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(TitleTest, ShareHandsOutAPictureWithoutTheButtonsOrTheBannerRoom) {
  launchAndWaitForInput();
  // Where the button was; it is hidden by the time the picture is taken, so the pixel there must
  // differ.
  const Vec2 play = Game::centreOf(game.sprite("M_play.png"));
  const Image before = Game::screen();
  AndroidJNI::ScaleMyView("79");
  game.wait(0.5s);

  game.tapOn("share.png");
  EXPECT_THAT(game.host.calls, ElementsAre("hideMore", "SaveImageAndroidJNI Image_Save.png"));
  const Image shared = game.savedPicture("Image_Save.png");
  EXPECT_NE(pixelAt(shared, play), pixelAt(before, play));
  // At scale 0.8 the lowest 204.8 units would be banner room, so an unchanged pixel at height 10
  // shows that the picture was taken at full size.
  EXPECT_EQ(pixelAt(shared, {600, 10}), pixelAt(before, {600, 10}));

  game.wait(1.9s);
  // This helper also empties the record, so the showMore expected below falls between 1.9 and 3 s
  // after sharing.
  EXPECT_FALSE(logoAnswers());
  game.wait(1.1s);
  EXPECT_THAT(game.host.calls, ElementsAre("showMore"));
  EXPECT_TRUE(logoAnswers());
  EXPECT_TRUE(game.shows("M_play.png"));
}

TEST_F(TitleTest, ShareWaitsForItsButtonAndBringsBackTheBannerRoom) {
  game.open(Destination::Hub);
  AndroidJNI::ScaleMyView("79");
  game.open(Destination::Title);
  game.wait(1.5s);
  game.tapOn("share.png");
  EXPECT_FALSE(game.called("SaveImageAndroidJNI Image_Save.png"));

  game.wait(0.6s);
  game.tapOn("share.png");
  EXPECT_TRUE(game.called("SaveImageAndroidJNI Image_Save.png"));
  EXPECT_FLOAT_EQ(director().runningScene()->scale().y, 0.8f);
}

TEST_F(TitleTest, APictureThatCannotBeWrittenIsNotShared) {
  launchAndWaitForInput();
  // A folder of that name makes writing the picture fail.
  std::filesystem::create_directory(game.dataFolder() / "Image_Save.png");
  game.tapOn("share.png");
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Image_Save.png")));
  EXPECT_THAT(game.host.calls, ElementsAre("hideMore"));
  EXPECT_TRUE(game.shows("M_play.png"));
}

TEST_F(TitleTest, TheWholeLogoAnswersInEnglishAndOnlyItsPlateInOtherLanguages) {
  launchAndWaitForInput();
  EXPECT_TRUE(logoAnswers(kOnTheCrown));

  game.host.language = "fr";
  launchAndWaitForInput();
  EXPECT_FALSE(logoAnswers(kOnTheCrown));
  EXPECT_TRUE(logoAnswers());
  game.wait(0.4s);
  EXPECT_GT(game.sprite("titlebackground.png").scale().x, 1);
  EXPECT_EQ(game.sprite("Maintitle.png").scale().x, 1);
}

TEST_F(TitleTest, TheLogoTheGirlAndTheBackKeyWaitForEachOther) {
  launchAndWaitForInput();
  EXPECT_TRUE(logoAnswers());
  // The logo's answer blocks all three at 2.6 s and no longer blocks the girl at 2.8 s, so the
  // refused tries do not prolong the wait.
  game.wait(2.6s);
  EXPECT_FALSE(logoAnswers());
  EXPECT_FALSE(girlAnswers());
  EXPECT_THAT(callsOfTheBackKey(), IsEmpty());

  game.wait(0.2s);
  EXPECT_TRUE(girlAnswers());
  game.wait(1.3s);
  EXPECT_FALSE(logoAnswers());
  game.wait(0.1s);
  EXPECT_FALSE(game.playing("Girl_Wink.mp3"));
  EXPECT_FALSE(girlAnswers()) << "she has a longer cool-down of her own";
  // Pressed first to show that it does not use up the back key; anything it calls is dropped by
  // the helper's forget().
  game.key(Key::Menu);
  EXPECT_THAT(callsOfTheBackKey(), ElementsAre("getInstance")) << "once, though two listeners hear it";

  // 1.3 + 0.1 + 1.6 = 3 s after her wink she answers again, against 1.4 s for the back key.
  game.wait(1.6s);
  EXPECT_TRUE(girlAnswers());
}

TEST_F(TitleTest, MoodsComeEveryFourSecondsAtMostAndNeverCutAWinkShort) {
  launch();
  constexpr int kTurns = 24;
  int moods = 0;
  // Puts the checks 0.1 s off the four-second beat: at 3.9 s nothing may be queued yet, at 4.1 s a
  // mood may be.
  game.wait(0.1s);
  for (int turn = 0; turn < kTurns; ++turn) {
    game.wait(3.8s);
    EXPECT_FALSE(game.scene<Skeleton>()->hasQueuedAnimation());
    game.wait(0.2s);
    moods += game.scene<Skeleton>()->hasQueuedAnimation() ? 1 : 0;
  }
  // Some beats bring no mood, and some moods come without this sound, so bounds are checked and
  // not exact counts.
  EXPECT_LT(moods, kTurns);
  EXPECT_GT(moods, game.timesHeard("Girl_Happy.mp3"));
  EXPECT_TRUE(game.heard("Girl_Happy.mp3"));

  for (int turn = 0; turn < 4; ++turn) {
    // Each round lasts 8 s, two beats. The wink comes at 3.1 s and the beat at about 4 s falls
    // inside it, so at 4.6 s nothing may be queued.
    game.wait(3s);
    EXPECT_TRUE(girlAnswers());
    game.wait(1.5s);
    EXPECT_FALSE(game.scene<Skeleton>()->hasQueuedAnimation());
    game.wait(3.5s);
  }
}

}  // namespace

}  // namespace glimmer

/*
 * Opens the language popup over the title or the hub, works it with taps and the back key, and
 * checks the calls to the host, the shared state and whether the scene behind stays out of reach.
 * openOver starts every test and ends by emptying the record of calls and sounds, so the
 * expectations see what the test itself did.
 */
#include <fmt/core.h>

#include "GameTest.h"
#include "platform/scene/Menu.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"

namespace glimmer {

namespace {

class LanguagePopupTest : public GameTest {
 protected:
  void openOver(Destination scene) {
    game.open(scene);
    game.wait(3s);
    game.forget();
    game.tapOn(scene == Destination::Title ? "M_multy.png" : "Multi.png");
    EXPECT_TRUE(game.called("mainScreenFalse"));
    game.wait(0.3s);
    game.forget();
  }

  bool popupShows() const { return game.scene<LanguageSelection>() != nullptr; }
};

// Pairs cards with ids by position, so card 0 must give 54 and card 4 must give 41, over the hub
// for even cards and over the title for odd ones. The second tap must add no second call.
TEST_F(LanguagePopupTest, EachCardChoosesItsLanguageAndOpensANewTitleAtOnce) {
  for (int card = 0; const int languageId : {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13}) {
    openOver(card % 2 == 0 ? Destination::Hub : Destination::Title);
    const std::string picture = fmt::format("Language_{}.png", card++);
    game.tapOn(picture);
    game.tapOn(picture);
    EXPECT_THAT(game.host.calls, ElementsAre(fmt::format("call_multilang {}", languageId)));
    game.wait(0.1s);
    EXPECT_TRUE(game.scene<MainScreen>());
    EXPECT_FALSE(popupShows() || state.isMultiLanguagePopupOpen);
    EXPECT_EQ(state.LanguageID, languageId);
  }
}

TEST_F(LanguagePopupTest, AChoiceOutlastsARestartAndOverrulesTheDevice) {
  openOver(Destination::Title);
  game.tapOn("Language_4.png");
  // The device now asks for another language, yet both launch calls must carry 41, the id of card
  // 4.
  game.host.language = "ja";
  game.launch();
  EXPECT_THAT(game.host.calls, ElementsAre("call_multilang 41", "call_multilang 41", "hideMore"));
}

TEST_F(LanguagePopupTest, ClosingBringsBackTheHomeScreenPromotionOnlyOverTheTitle) {
  openOver(Destination::Title);
  game.tapOn("PopUp_Close.png");
  EXPECT_FALSE(popupShows());
  EXPECT_THAT(game.host.calls, ElementsAre("showMore", "mainScreenTrue"));
  EXPECT_TRUE(game.heard("Other button.mp3"));

  openOver(Destination::Hub);
  game.tapOn("PopUp_Close.png");
  EXPECT_THAT(game.host.calls, ElementsAre("showMore"));
  game.tapOn("home.png");
  EXPECT_TRUE(director().changingScene());
}

TEST_F(LanguagePopupTest, TheBackKeyClosesItAndDoesNothingElse) {
  openOver(Destination::Title);
  game.back();
  EXPECT_FALSE(popupShows());
  EXPECT_THAT(game.host.calls, ElementsAre("showMore", "mainScreenTrue"));

  openOver(Destination::Hub);
  game.back();
  EXPECT_FALSE(popupShows());
  // The press that closed the popup makes the key rest: 1.9 s later it is ignored, at 2 s it
  // leaves the hub.
  game.wait(1.9s);
  game.back();
  EXPECT_FALSE(director().changingScene());
  game.wait(0.1s);
  game.back();
  EXPECT_TRUE(director().changingScene());
}

TEST_F(LanguagePopupTest, NotEvenASecondFingerReachesTheSceneBehind) {
  for (const auto& [scene, button] :
       {std::pair{Destination::Title, "M_vocal_on.png"}, {Destination::Hub, "home.png"}}) {
    openOver(scene);
    // Finger 1 stays down during the first tap and is up for the second, so both cases are tried.
    game.press({384, 20}, 1);
    game.tapOn(button);
    game.lift(1);
    game.tapOn(button);
    EXPECT_TRUE(popupShows() && state.effects) << button;
    EXPECT_FALSE(director().changingScene()) << button;
  }
}

TEST_F(LanguagePopupTest, APopupThatGoesWithItsSceneDoesNotDeafenTheNext) {
  openOver(Destination::Title);
  // The title goes while its popup is still open, so nothing has closed it in the usual way.
  game.open(Destination::Hub);
  game.tapOn("LS_Level3.png");
  EXPECT_EQ(state.which_level, 3);
}

TEST_F(LanguagePopupTest, NoTwoOfItsButtonsOverlap) {
  openOver(Destination::Hub);
  std::vector<MenuItem*> buttons = game.nodes<MenuItem>();
  std::erase(buttons, &game.sprite("PopUp_Bg.png"));
  for (const MenuItem* one : buttons) {
    for (const MenuItem* other : buttons) {
      // A box intersects itself, so the expected value is true exactly when both pointers are the
      // same.
      EXPECT_EQ(one->boundingBox().intersects(other->boundingBox()), one == other)
          << one->picture() << " and " << other->picture();
    }
  }
}

}  // namespace

}  // namespace glimmer

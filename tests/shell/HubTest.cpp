/*
 * Tests the hub, the screen whose pictures lead to the activities. Each test starts with the hub
 * open, taps or presses a key, waits out the fade and asks which scene is running. Others check
 * the calls made to the host, the tile pictures written on every visit and the boards in each
 * language. Where a test looks for sounds or host calls, it first makes the game forget the
 * earlier ones.
 */
#include <fmt/core.h>

#include "GameTest.h"
#include "accessories/PendleView.h"
#include "accessories/Phase5.h"
#include "dressup/DressupNew.h"
#include "dressup/Phase6.h"
#include "platform/scene/Label.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "spa/Spa_View.h"
#include "studio/Makeup_View.h"

namespace glimmer {

namespace {

class HubTest : public GameTest {
 protected:
  void SetUp() override { game.open(Destination::Hub); }
};

// Tells the current screen by whether the scene holds a node of the given type.
template <class T>
bool runs(const Game& game) {
  return game.scene<T>() != nullptr;
}

TEST_F(HubTest, EachPictureOpensItsActivity) {
  // The order matters: the first entry belongs to LS_Level1.png, the second to LS_Level2.png, and
  // so on.
  const auto activities = {runs<PendleView>,  runs<Spa_View>, runs<Phase5>,
                           runs<Makeup_View>, runs<Phase6>,   runs<DressupNew>};
  for (int level = 1; const auto isOpen : activities) {
    game.tapOn(fmt::format("LS_Level{}.png", level));
    game.wait(2s);
    EXPECT_TRUE(isOpen(game)) << level;
    ++level;
    game.open(Destination::Hub);
  }
}

TEST_F(HubTest, APickSparklesOnItsPictureAndNothingCanOverruleIt) {
  game.forget();
  game.tapOn("LS_Level2.png");
  game.wait(0.2s);
  EXPECT_THAT(game.scene<ParticleSystem>()->position(), IsAt(159, 284));

  // While the hub fades out, other pictures, the home button and the back key are tried over and
  // over. The spa picked first must still open.
  while (runs<LevelScreen>(game)) {
    for (const char* picture : {"LS_Level4.png", "home.png", "Multi.png"}) {
      // The touches go straight to the input, without the tapping helper used elsewhere.
      input().touchBegan(0, Game::centreOf(game.sprite(picture)));
      input().touchEnded(0, {});
    }
    game.back();
  }
  EXPECT_TRUE(runs<Spa_View>(game));
  // This is the sound of the home button, so its absence shows that the button did not react.
  EXPECT_FALSE(game.heard("Other button.mp3"));
}

TEST_F(HubTest, TheHomeButtonAndAnyKeyFadeToTheTitle) {
  game.tapOn("home.png");
  EXPECT_TRUE(game.heard("Other button.mp3"));
  game.wait(1s);
  EXPECT_TRUE(runs<MainScreen>(game));

  game.open(Destination::Hub);
  game.key(Key::Menu);
  game.wait(1s);
  EXPECT_TRUE(runs<MainScreen>(game));
}

TEST_F(HubTest, EnteredWithoutAFadeItAsksForAnAdvertisementBeforeItTakesInput) {
  game.forget();
  navigateTo(Destination::Hub, Transition::None);
  // Stops just short of one second. The advertisement must not be asked for yet, and must be by
  // 1.05 s.
  game.wait(0.95s);
  EXPECT_THAT(game.host.calls, ElementsAre("sendScreen Glimmerlane : LevelScreen", "mainScreenFalse", "hideMore"));
  game.forget();
  game.wait(0.1s);
  EXPECT_THAT(game.host.calls, ElementsAre("showMore", "showInterstitialAd"));

  // The key comes just after the request and is still ignored; a tenth of a second later the same
  // key leaves the hub.
  game.back();
  EXPECT_FALSE(director().changingScene());
  game.wait(0.1s);
  game.back();
  EXPECT_TRUE(director().changingScene());
}

TEST_F(HubTest, EveryVisitWritesTheNewDesignTilesAndCarriesOnIfItCannot) {
  const auto tiles = {"DP_Shoes_thumb_1.png", "DP_Necklesh_thumb_1.png"};
  // SetUp has already visited the hub, so the tiles are removed to show that the next visit writes
  // them itself.
  for (const char* name : tiles) std::filesystem::remove(game.dataFolder() / name);
  game.open(Destination::Hub);
  for (const char* name : tiles) {
    const Image tile = game.savedPicture(name);
    EXPECT_THAT(Vec2(tile.width(), tile.height()), IsAt(200, 200)) << name;
    // The corner is clear and the middle solid, so the tile is a shape on a transparent ground.
    EXPECT_EQ(tile.at(0, 0).a, 0) << name;
    EXPECT_EQ(tile.at(100, 100).a, 255) << name;
  }

  std::filesystem::remove(game.dataFolder() / "DP_Shoes_thumb_1.png");
  // A folder of the same name cannot be replaced by a file, which makes this one write fail. Just
  // one error may follow, and the hub must still appear.
  std::filesystem::create_directory(game.dataFolder() / "DP_Shoes_thumb_1.png");
  game.open(Destination::Hub);
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("DP_Shoes_thumb_1.png")));
  EXPECT_TRUE(game.shows("LS_Level1.png"));
}

TEST_F(HubTest, EnglishBoardsAreLetteredAndEveryOtherLanguageHasLabelsThatFit) {
  EXPECT_TRUE(game.shows("LS_LevelBoard6.png"));
  // The English boards have the words in the picture itself, so no label is laid over them.
  EXPECT_THAT(game.nodes<Label>(), IsEmpty());

  constexpr float kFrameWidth = 8;
  for (const char* code : {"ar", "de", "es", "fr", "hi", "ja", "ko", "nl", "ru", "zh"}) {
    game.quit();
    game.host.language = code;
    game.open(Destination::Hub);
    const std::vector<Label*> labels = game.nodes<Label>();
    // An assertion and not an expectation, since the lines below index the list and match its
    // entries to the six boards.
    ASSERT_EQ(labels.size(), 6) << code;
    EXPECT_NE(labels[0]->text(), "Necklace") << code;
    for (int level = 1; const Label* label : labels) {
      // Boards without lettering have a 1 after the level, so level 3 gives LS_LevelBoard31.png.
      // The labels must come in the order of the levels.
      const Sprite& board = game.sprite(fmt::format("LS_LevelBoard{}1.png", level++));
      EXPECT_EQ(label->parent(), &board);
      // The frame takes 8 on either side, so the text must be narrower than the board by more than
      // 16.
      EXPECT_LT(label->size().x, board.size().x - 2 * kFrameWidth) << label->text();
    }
  }
}

}  // namespace

}  // namespace glimmer

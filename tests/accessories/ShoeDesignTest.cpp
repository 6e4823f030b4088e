/*
 * Plays the shoe design screen by touch and key through a player object, and judges it by the
 * sprites on view, their hues, the sounds and the saved pictures. The fixture opens the screen for
 * each test; a save leads to the hub, so a test that goes on designing opens the screen again.
 * Design numbers and some choices outlast a visit, which is why several tests make more than one.
 */
#include <fmt/core.h>

#include <filesystem>

#include "GameTest.h"
#include "accessories/Phase5.h"
#include "common/SavedDesigns.h"
#include "common/Sounds.h"
#include "harness/ShoePlayer.h"
#include "platform/scene/Input.h"
#include "platform/storage/Settings.h"
#include "shell/LevelScreen.h"

namespace glimmer {

namespace {

using enum ShoePlayer::Category;

class ShoeDesignTest : public GameTest {
 protected:
  ShoeDesignTest() { game.open(Destination::ShoeDesign); }

  float hueOf(const std::string& picture) const { return dynamic_cast<SpriteWithHue&>(game.sprite(picture)).hue(); }
  bool rocks(ShoePlayer::Category category, int item) const {
    return !game.sprite(ShoePlayer::tileOf(category, item)).idle();
  }

  std::vector<int> itemsInView(ShoePlayer::Category category) const {
    constexpr int kMostItems = 20;
    std::vector<int> items;
    for (int item = 1; item <= kMostItems; ++item) {
      if (game.shows(ShoePlayer::tileOf(category, item))) items.push_back(item);
    }
    return items;
  }

  /// Saves the pair on view, and comes back for another.
  void saveAndReturn() {
    player.save();
    game.open(Destination::ShoeDesign);
  }

  ShoePlayer player{game};
};

TEST_F(ShoeDesignTest, PagesShowEachItemOnceAndTheArrowsStopAtTheEnds) {
  const std::pair<ShoePlayer::Category, std::vector<std::vector<int>>> panels[]{
      {Model, {{1, 2, 3, 4}, {5, 6, 7}}},
      {ClipArt, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}}},
      {Belt, {{1, 2, 3, 4, 5}, {6, 7, 8, 9}}},
  };
  for (const auto& [category, pages] : panels) {
    player.open(category);
    for (const auto& page : pages) {
      EXPECT_EQ(itemsInView(category), page);
      EXPECT_EQ(player.hasNextPage(), page != pages.back());
      // On the last page this call must change nothing, since the way back starts by expecting
      // that page again.
      player.nextPage();
    }
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
      EXPECT_EQ(itemsInView(category), *page);
      EXPECT_EQ(player.hasPreviousPage(), *page != pages.front());
      player.previousPage();
    }
  }
  // Only turns that happen are heard. The panels have 2, 4 and 2 pages, so there are 1 + 3 + 1 = 5
  // turns forward and as many back.
  EXPECT_EQ(game.timesHeard("arrow tap.mp3"), 10);
}

TEST_F(ShoeDesignTest, ASideButtonBringsItsPanelsFirstPageAndLocksTouchesMeanwhile) {
  player.nextPage();
  game.forget();
  game.tapOn("P5_Btn_1.png");
  EXPECT_THAT(game.speaker.started, IsEmpty());

  game.tapOn("P5_Btn_2.png");
  game.wait(1.3s);
  // The panels are still changing after 1.3 s, so this tap leaves no sound in the list. Another
  // 0.2 s later the screen takes touches again.
  game.tapOn("P5_ClipArt_Thumb_2.png");
  EXPECT_THAT(game.speaker.started, ElementsAre("Tap Button.mp3", "choose some nice accesories.mp3",
                                                "Tool Entry & Exit 2.mp3", "Tool Entry & Exit 2.mp3"));
  EXPECT_THAT(itemsInView(Model), IsEmpty());

  game.wait(0.2s);
  player.open(Model);
  // The models were left on their second page, but the panel comes back on its first.
  EXPECT_THAT(itemsInView(Model), ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(game.sprite("P5_Btn_2.png").idle());
}

TEST_F(ShoeDesignTest, APickShowsTheModelInItsOwnColoursAndPulsesDoneOnceAndASecondTapBringsBackTheFirst) {
  player.pick(Model, 2);
  player.tint(0.5f);
  player.pick(Model, 3);
  for (const char* layer : {"First", "Second", "Third"})
    EXPECT_TRUE(game.shows(fmt::format("P5_Use_Shoes{}_3.png", layer)));
  EXPECT_EQ(hueOf("P5_Use_ShoesSecond_3.png"), 0);
  EXPECT_TRUE(rocks(Model, 3));
  EXPECT_FALSE(rocks(Model, 2));
  EXPECT_THAT(game.sprite(ShoePlayer::tileOf(Model, 2)).scale(), IsAt(1, 0.8f));

  // A second tap on the chosen model takes the choice back to model 1. It makes no particle sound:
  // three taps, two sounds.
  player.pick(Model, 3);
  EXPECT_TRUE(game.shows("P5_Use_ShoesFirst_1.png"));
  EXPECT_FALSE(rocks(Model, 3));
  EXPECT_EQ(game.sprite("done.png").actionCount(), 1);
  EXPECT_EQ(game.timesHeard("particle 1.mp3"), 2);
}

TEST_F(ShoeDesignTest, AboutHalfThePicksArePraisedOneLineAtATime) {
  // Switching between models 1 and 2 keeps every tap a new pick, as a second tap on the same model
  // would undo the first. Of 40 picks, 11 to 29 may be praised, nearly three standard deviations
  // of 3.2 either way.
  for (int pick = 0; pick < 40; ++pick) player.pick(Model, 1 + pick % 2);
  int praises = 0;
  for (const char* line : kOutfitPraiseLines) praises += game.timesHeard(line);
  EXPECT_NEAR(praises, 20, 9);
  EXPECT_EQ(std::ranges::count_if(kOutfitPraiseLines, [&](const char* line) { return game.playing(line); }), 1);
}

TEST_F(ShoeDesignTest, TheSliderTintsTheOpenPieceAndTheClipArtTakesOnTheBeltsHue) {
  player.tint(0.5f);
  player.open(Belt);
  EXPECT_EQ(hueOf("P5_Use_Belt_1.png"), SpriteWithHue::kStartingHue);
  player.tint(1);
  // The belt's hue does not reach the clip art at once. It is there after the panels have been
  // switched, while the shoes keep the hue of their own slider position: 3.4 at the middle,
  // against 6.5 at the end.
  EXPECT_EQ(hueOf("P5_Use_ClipArt_1.png"), SpriteWithHue::kStartingHue);

  player.open(ClipArt);
  player.open(Model);
  EXPECT_EQ(hueOf("P5_Use_Belt_1.png"), 6.5f);
  EXPECT_EQ(hueOf("P5_Use_ClipArt_1.png"), 6.5f);
  EXPECT_NEAR(hueOf("P5_Use_ShoesSecond_1.png"), 3.4f, 0.01f);
}

TEST_F(ShoeDesignTest, TakingTheBeltOffHidesTheSliderAndNoBeltTouchesTheMuffler) {
  // The flag has the same number as the belt picked next, so a belt that wrote to it or cleared it
  // when taken off would show at the end.
  state.muflerFlag = 8;
  player.pick(Belt, 8);
  EXPECT_TRUE(game.shows("P5_Use_Belt_8.png"));
  player.pick(Belt, 8);
  EXPECT_FALSE(game.shows("P5_Use_Belt_8.png") || game.shows("P5_Use_Belt_1.png") || player.showsSlider());
  player.pick(Belt, 9);
  EXPECT_TRUE(player.showsSlider());
  player.pick(Belt, 9);
  // Without a belt only the belt's own panel lacks the slider.
  player.open(ClipArt);
  EXPECT_TRUE(player.showsSlider());
  EXPECT_EQ(state.muflerFlag, 8);
}

TEST_F(ShoeDesignTest, LastVisitsItemsCanBePickedAgain) {
  player.designAndSave(2, 3, 4);
  game.open(Destination::ShoeDesign);
  // A second tap on a chosen item undoes it. If the choices of the last visit still counted, these
  // first taps would take the items off instead of showing them.
  player.pick(Model, 2);
  player.pick(ClipArt, 3);
  player.pick(Belt, 4);
  for (const char* picture : {"P5_Use_ShoesSecond_2.png", "P5_Use_ClipArt_3.png", "P5_Use_Belt_4.png"})
    EXPECT_TRUE(game.shows(picture)) << picture;
}

TEST_F(ShoeDesignTest, ASaveMakesTheNextDesignAndLeadsStraightToTheHubAlsoAfterARestart) {
  player.save();
  EXPECT_TRUE(game.scene<LevelScreen>());
  game.quit();
  game.open(Destination::ShoeDesign);
  player.save();
  EXPECT_THAT(SavedDesigns::shoes.list(), ElementsAre(2, 3));
  EXPECT_TRUE(settings().get<bool>("ShoeseMaintain1"));
}

TEST_F(ShoeDesignTest, TwoFingersOnDoneInOneFrameSaveOnePair) {
  const Vec2 done = Game::centreOf(game.sprite("done.png"));
  // Both touches arrive before the next step, so the screen meets them in the same frame.
  for (const int finger : {0, 1}) input().touchBegan(finger, done);
  game.step();
  EXPECT_THAT(SavedDesigns::shoes.list(), ElementsAre(2));
}

TEST_F(ShoeDesignTest, TheHueAndTheTrimmingsGoIntoThePictureOverTheFeetButNotTheOneBehind) {
  const Image screen = Game::screen();
  saveAndReturn();
  player.tint(0.5f);
  saveAndReturn();
  // The first tap picks the belt and the second takes it off. The three pairs are thus number 2 as
  // it came, 3 tinted and 4 without a belt; 3 and 4 are each compared with 2.
  for (int tap = 0; tap < 2; ++tap) player.pick(Belt, 1);
  saveAndReturn();

  for (const char* number : {"3.png", "4.png"}) {
    const auto same = [&](const std::string& stem) {
      return game.savedPicture(stem + number) == game.savedPicture(stem + "2.png");
    };
    EXPECT_TRUE(same("DP_Shoes_Bottom_Use"));
    EXPECT_FALSE(same("DP_Shoes_Up_Use"));
    EXPECT_FALSE(same("DP_Shoes_thumb_"));
  }

  constexpr Vec2 kOnTheHeel{390, 520};
  constexpr Vec2 kOnTheWall{100, 900};
  for (const char* name : {"DP_Shoes_Up_Use2.png", "DP_Shoes_thumb_2.png"}) {
    EXPECT_EQ(pixelAt(game.savedPicture(name), kOnTheHeel), pixelAt(screen, kOnTheHeel));
    EXPECT_EQ(pixelAt(game.savedPicture(name), kOnTheWall), Rgba{});
  }
}

TEST_F(ShoeDesignTest, AFailedSaveKeepsTheDesignAndCanBeTriedAgain) {
  player.pick(Model, 4);
  const std::filesystem::path folder = game.dataFolder();
  std::filesystem::remove_all(folder);
  // With a plain file where the folder belongs, nothing can be written inside it. The file is
  // removed later but the folder is not made again here, so the second save has to manage without
  // it.
  ASSERT_TRUE(writeFile(folder, "a file in place of the folder"));
  player.save();
  EXPECT_THAT(game.takeErrors(), Not(IsEmpty()));
  EXPECT_TRUE(game.shows("P5_Use_ShoesSecond_4.png"));

  std::filesystem::remove(folder);
  player.save();
  EXPECT_THAT(SavedDesigns::shoes.list(), ElementsAre(2));
}

TEST_F(ShoeDesignTest, HomeLeavesAtOnceAndTheBackKeyAfterTwoSecondsEvenWhileTouchesAreLocked) {
  game.back();
  game.wait(1.1s);
  EXPECT_TRUE(game.playing("its time to design the shoes.mp3"));
  game.tapOn("P5_Btn_2.png");
  // The first press, right after the opening, did nothing. This one comes while the side button
  // has touches locked, and still silences the game and leaves.
  game.back();
  EXPECT_THAT(game.speaker.playing, IsEmpty());
  game.wait(1.1s);
  EXPECT_TRUE(game.scene<LevelScreen>());

  game.open(Destination::ShoeDesign);
  game.tapOn("menu.png");
  game.wait(1.1s);
  EXPECT_TRUE(game.scene<LevelScreen>());
  EXPECT_THAT(SavedDesigns::shoes.list(), IsEmpty());
}

}  // namespace

}  // namespace glimmer

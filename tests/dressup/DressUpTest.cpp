/*
 * Plays the dress-up scene through a simulated game and checks what is shown, heard, stored and
 * shared. Tests prepare the data folder first, with saveDesigns() and damage(), because the scene
 * is expected to list what it finds there when enter() opens it. DressUpPlayer then picks items
 * and turns pages as a player would, while tapTile() and the waits catch moments in the middle of
 * an animation. Results are read from sprites, the recorded sounds, the host's calls and the flags
 * in state.
 */
#include <filesystem>

#include "GameTest.h"
#include "accessories/PendleView.h"
#include "accessories/Phase5.h"
#include "common/SavedDesigns.h"
#include "common/Sounds.h"
#include "dressup/DressupNew.h"
#include "dressup/Phase6.h"
#include "harness/DressUpPlayer.h"
#include "harness/StudioPlayer.h"
#include "platform/graphics/TextureCache.h"
#include "platform/storage/Settings.h"
#include "shell/LevelScreen.h"

namespace glimmer {

namespace {

using enum Category;

constexpr const char* kShareCall = "SaveImageAndroidJNI Image_Save.png";
constexpr const char* kFirstHairLine = "GOOD HAIR STYLE .mp3";

class DressUpTest : public GameTest {
 protected:
  DressUpTest() { game.open(Destination::Hub); }

  /// Saves this many more necklaces and pairs of shoes. They are as wide as real ones, but quick to write.
  static void saveDesigns(int count) {
    const Image picture({768, 256});
    for (int saved = 0; saved < count; ++saved) {
      ASSERT_TRUE(SavedDesigns::necklaces.save({picture}));
      ASSERT_TRUE(SavedDesigns::shoes.save({picture, picture, picture}));
    }
  }

  // The file stays in place but no longer decodes, which is a different case from a missing one.
  void damage(const std::string& name) { ASSERT_TRUE(writeFile(game.dataFolder() / name, "not a picture")); }

  // Clears the record after the opening, so that its sounds do not count in the checks that
  // follow.
  void enter() {
    game.open(Destination::DressUp);
    player.waitForStart();
    game.forget();
  }

  // The tile must be on the page in view, as the pointer is not checked here; itemsInView() is the
  // one that asks whether a tile is there.
  Sprite& tile(Category category, int item) const { return *player.tile(DressUpPlayer::tileOf(category, item)); }
  // Needs the right category and page to be open already, and leaves the waiting to the test,
  // which can then look at a bounce half way.
  void tapTile(Category category, int item) { game.tap(Game::centreOf(tile(category, item))); }
  // The cast to a reference throws if the picture belongs to a sprite without a hue.
  float hueOf(const std::string& picture) const { return dynamic_cast<SpriteWithHue&>(game.sprite(picture)).hue(); }
  bool wears(Category category) const { return game.scene<Character>()->showsItem(category); }

  std::vector<int> itemsInView(Category category) const {
    // Must not be less than the highest tile number in use, which is 103 with 102 saved designs;
    // higher ones would be missed without a word.
    constexpr int kLargestItem = 110;
    std::vector<int> items;
    for (int item = 1; item <= kLargestItem; ++item) {
      if (player.tile(DressUpPlayer::tileOf(category, item))) items.push_back(item);
    }
    return items;
  }

  using Pages = std::vector<std::vector<int>>;

  // Leaves the last page open, which matters to a test that goes on from there with
  // previousPage().
  Pages pagesOf(Category category) {
    player.open(category);
    Pages pages{itemsInView(category)};
    while (player.hasNextPage()) {
      player.nextPage();
      pages.push_back(itemsInView(category));
    }
    return pages;
  }

  int praisesHeard() const {
    int praises = 0;
    for (const char* line : kOutfitPraiseLines) praises += game.timesHeard(line);
    return praises;
  }

  DressUpPlayer player{game};
};

TEST_F(DressUpTest, TheFirstFourSecondsTakeNoTapButTheEyesFollowAFinger) {
  game.open(Destination::DressUp);
  const Sprite& eyes = game.sprite("DS_EyeColorD1.png");
  const Vec2 rest = eyes.position();
  game.wait(2.5s);
  tapTile(Dress, 1);
  game.tapOn("done.png");
  // All three attempts fall within the blocked time. DS_Dress10.png is what she wears while no
  // dress is picked, so seeing it afterwards shows that the tap on tile 1 did nothing.
  game.drag({400, 200}, {{562.04f, 228.48f}});
  EXPECT_TRUE(game.heard("its time for dresup can you help me.mp3"));
  EXPECT_TRUE(game.shows("DS_Dress10.png") && game.shows("done.png"));
  EXPECT_THAT(eyes.position() - rest, IsAt(0.5f, -1.5f));

  game.wait(0.5s);
  game.tap({300, 300});
  EXPECT_EQ(eyes.position(), rest);
}

TEST_F(DressUpTest, HerEyesKeepTheirGazeAsTheBackKeyLeaves) {
  game.open(Destination::DressUp);
  const Sprite& eyes = game.sprite("DS_EyeColorD1.png");
  const Vec2 rest = eyes.position();
  game.wait(4.5s);
  game.press({400, 200});
  game.move({562.04f, 228.48f});
  game.backAndLift();
  EXPECT_THAT(eyes.position() - rest, IsAt(0.5f, -1.5f));
  game.wait(0.7s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(DressUpTest, ThePanelsListTheirItemsPageByPage) {
  saveDesigns(3);
  enter();
  EXPECT_EQ(pagesOf(Dress), (Pages{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  EXPECT_EQ(pagesOf(Hair), (Pages{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  EXPECT_EQ(pagesOf(Muffler), (Pages{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
  EXPECT_EQ(pagesOf(Necklace), (Pages{{1, 2, 3}, {4}}));
  EXPECT_EQ(pagesOf(Shoes), (Pages{{1, 2, 3}, {4}}));

  // pagesOf() ended on the page with tile 4, so this goes back to tiles 1 to 3. The saved design
  // is drawn at a fifth of its picture's size, the tile for a new one at full size.
  player.previousPage();
  EXPECT_THAT(tile(Shoes, 1).scale(), IsAt(1, 1));
  EXPECT_THAT(tile(Shoes, 2).scale(), IsAt(0.2f, 0.2f));
}

TEST_F(DressUpTest, AnItemGoesOnUntintedTakesTheSlidersHueAndComesOffAtASecondTap) {
  struct Case {
    Category category;
    const char* picture;
    // What shows again once the item is off, or null where nothing takes its place.
    const char* inItsPlace;
    // Whether the slider shows while no item of the category is on: the dress and hair she has by
    // default can be tinted, but without a muffler or saved shoes there is nothing to tint.
    bool sliderWithout;
  };
  const Case cases[]{{Dress, "DS_Dress3.png", "DS_Dress10.png", true},
                     {Hair, "DS_Hair3.png", "Dp_DafHair.png", true},
                     {Muffler, "DS_Muflur3.png", nullptr, false},
                     {Shoes, "DP_Shoes_Up_Use3.png", "Camera _Def_Shoes.png", false}};
  saveDesigns(2);
  enter();
  for (const auto& [category, picture, inItsPlace, sliderWithout] : cases) {
    SCOPED_TRACE(picture);
    player.open(category);
    EXPECT_EQ(player.showsSlider(), sliderWithout);
    player.pick(category, 2);
    // Gives item 2 a strong tint, so that the zero expected for item 3 proves that the hue is not
    // handed on.
    player.tint(1);
    player.pick(category, 3);
    EXPECT_EQ(hueOf(picture), 0);
    player.tint(0.5f);
    EXPECT_NEAR(hueOf(picture), 3.4f, 0.01f);
    EXPECT_FALSE(tile(category, 3).idle());

    player.pick(category, 3);
    EXPECT_FALSE(game.shows(picture));
    EXPECT_TRUE(!inItsPlace || game.shows(inItsPlace));
    EXPECT_TRUE(tile(category, 3).idle());
    EXPECT_EQ(player.showsSlider(), sliderWithout);
  }
}

TEST_F(DressUpTest, TheLookCarriesOverToThePhotoAndTheNextVisit) {
  enter();
  player.dress(2, 3, 4);
  const float dressHue = hueOf("DS_Dress2.png");
  player.open(Dress);
  player.goToPhoto();
  EXPECT_TRUE(game.scene<Phase6>());
  EXPECT_TRUE(game.shows("DS_Hair3.png") && game.shows("DS_Muflur4.png"));

  enter();
  // Rules out that the two hues are equal merely because both are zero.
  EXPECT_GT(dressHue, 1);
  EXPECT_EQ(hueOf("DS_Dress2.png"), dressHue);
  EXPECT_FALSE(tile(Dress, 2).idle());
  player.pick(Dress, 1);
  EXPECT_TRUE(tile(Dress, 2).idle());
}

TEST_F(DressUpTest, PraiseKeepsThreeSecondsApartAndTheFirstHairAndNecklaceHaveTheirOwnLines) {
  saveDesigns(1);
  enter();
  // Three picks in a row fit into one pause and bring one praise; the fourth comes late enough for
  // the second.
  for (const int dress : {1, 2, 3}) player.pick(Dress, dress);
  EXPECT_EQ(praisesHeard(), 1);
  player.pick(Dress, 1);
  EXPECT_EQ(praisesHeard(), 2);

  player.pick(Hair, 1);
  EXPECT_TRUE(game.playing(kFirstHairLine));
  player.pick(Hair, 2);
  EXPECT_FALSE(game.playing(kFirstHairLine));

  player.open(Necklace);
  game.forget();
  player.pick(Necklace, 2);
  // The list must match exactly, so the necklace's own line may not be joined by a general praise.
  EXPECT_THAT(game.speaker.started, ElementsAre("very pretty.mp3", "particle 1.mp3"));
}

TEST_F(DressUpTest, TheDoneButtonPulsesOnceEveryCategoryHasHadAPick) {
  saveDesigns(1);
  enter();
  player.dress();
  player.pick(Shoes, 2);
  // The second pick takes the shoes off again, yet the category still counts as tried: after the
  // necklace the button pulses.
  player.pick(Shoes, 2);
  EXPECT_TRUE(game.sprite("done.png").idle());
  player.pick(Necklace, 2);
  EXPECT_FALSE(game.sprite("done.png").idle());

  game.forget();
  player.pick(Dress, 1);
  game.wait(1s);
  player.pick(Dress, 2);
  EXPECT_EQ(praisesHeard(), 0);
  game.wait(0.5s);
  player.pick(Dress, 3);
  EXPECT_EQ(praisesHeard(), 1);
  // Further picks must not stack a second pulse on the one that is running.
  EXPECT_EQ(game.sprite("done.png").actionCount(), 1);
}

TEST_F(DressUpTest, ATileThatStillBouncesStaysOnItsPageAndRocksOnThere) {
  saveDesigns(3);
  enter();
  player.open(Necklace);
  tapTile(Necklace, 2);
  game.wait(0.5s);
  player.nextPage();
  // The tile that is still bouncing must not come along to the page of tile 4.
  EXPECT_THAT(itemsInView(Necklace), ElementsAre(4));
  player.previousPage();
  EXPECT_FALSE(tile(Necklace, 2).idle());
}

TEST_F(DressUpTest, ATileWhoseBounceTheNextPickCutsShortGetsItsSizeBack) {
  saveDesigns(3);
  enter();
  player.open(Necklace);
  tapTile(Necklace, 2);
  game.wait(0.55s);
  player.pick(Necklace, 3);
  // Scaling by 100 makes the match a hundred times finer: 0.21 instead of 0.2 is off by 1 here,
  // not by 0.01.
  EXPECT_THAT(tile(Necklace, 2).scale() * 100.0f, IsAt(20, 20));

  player.pick(Necklace, 4);
  EXPECT_THAT(itemsInView(Necklace), ElementsAre(4));
}

TEST_F(DressUpTest, APickedTileKeepsTheSquashOfItsJellyAlsoWhenTheNextPickCutsItShort) {
  enter();
  player.pick(Dress, 1);
  tapTile(Dress, 2);
  // Unlike a necklace tile, which returns to its full size, a dress tile stays at 0.8 of its
  // height, whether its jelly ran to the end or was cut short after half a second.
  EXPECT_THAT(tile(Dress, 1).scale(), IsAt(1, 0.8f));

  game.wait(0.5s);
  tapTile(Dress, 3);
  EXPECT_THAT(tile(Dress, 2).scale(), IsAt(1, 0.8f));
  game.wait(1s);
  // Tapping the worn dress takes it off, hence the flag of 0 below.
  tapTile(Dress, 3);
  EXPECT_THAT(tile(Dress, 3).scale(), IsAt(1, 0.8f));
  EXPECT_EQ(state.DressFlag, 0);
}

TEST_F(DressUpTest, TheSliderOpensStretchedAsAWholeAndComesBackAtItsOwnSize) {
  // How much longer and thicker than its picture the upright slider's part looks on the screen.
  const auto stretchOf = [this](const char* picture) {
    const Sprite& sprite = game.sprite(picture);
    // Measures through the whole transform, so it does not matter which node carries the stretch.
    // The slider stands upright: the picture's width runs along the screen's y, so the two axes
    // are swapped in the division.
    const Vec2 onScreen = transformed(sprite.toScreen(), Rect{{0, 0}, sprite.size()}).size;
    return Vec2(onScreen.y / sprite.size().x, onScreen.x / sprite.size().y);
  };
  const auto expectStretch = [&](float along, float across) {
    for (const char* part : {"hue_slider.png", "hue_slider_scroll_btn_sel.png"}) {
      EXPECT_THAT(stretchOf(part), IsAt(along, across)) << part;
    }
  };
  enter();
  expectStretch(1.1f, 1.5f);
  player.open(Hair);
  expectStretch(1, 1);
  player.open(Dress);
  expectStretch(1, 1);
}

TEST_F(DressUpTest, ADragThatOutlastsItsCategoryTintsNothing) {
  enter();
  // Holds the button with finger 1, which leaves the default finger free for player.open() to
  // change the category in the middle of the drag.
  game.press(Game::centreOf(game.sprite("hue_slider_scroll_btn_sel.png")), 1);
  player.open(Shoes);
  game.stroke({{580, 400}}, 20, 1);
  game.lift(1);
  EXPECT_EQ(state.shoes_store, 0);
  EXPECT_LT(hueOf("DS_Dress10.png"), 0.3f);
}

TEST_F(DressUpTest, ANecklaceTileReactsOnlyNearItsCentre) {
  saveDesigns(1);
  enter();
  player.open(Necklace);
  const Vec2 centre = Game::centreOf(tile(Necklace, 2));
  game.tap(centre + Vec2(30, 0));
  EXPECT_FALSE(wears(Necklace));
  // A drag that starts elsewhere and ends on the tile counts as well. The area is narrower than it
  // is high: 30 to the side misses, but 20 to the side and 30 up hits.
  game.drag({300, 300}, {centre + Vec2(20, 30)});
  EXPECT_TRUE(wears(Necklace));
}

TEST_F(DressUpTest, TheFirstTilesOpenTheDesignScenes) {
  enter();
  EXPECT_EQ(pagesOf(Necklace), Pages{{1}});
  player.pick(Necklace, SavedDesigns::kNewDesignTile);
  EXPECT_TRUE(game.scene<PendleView>());
  enter();
  player.pick(Shoes, SavedDesigns::kNewDesignTile);
  EXPECT_TRUE(game.scene<Phase5>());
  EXPECT_EQ(state.ShoesFlag + state.NecklessFlag, 0);
}

TEST_F(DressUpTest, MissingAndDamagedDesignsAreLeftOutAndTheOthersKeepTheirNumbers) {
  saveDesigns(8);
  // Tiles 2 to 9 exist. Those numbered 2, 4 and 9 lose the picture that the list needs, so they
  // vanish and the rest close up. Tile 8 loses another of its pictures: it is still listed, but
  // picking it leaves the default shoes on.
  std::filesystem::remove(game.dataFolder() / "DP_Shoes_Up_Use2.png");
  for (const int design : {4, 9}) damage(DressUpPlayer::tileOf(Shoes, design));
  damage("DP_Shoes_Bottom_Use8.png");
  enter();
  EXPECT_EQ(pagesOf(Shoes), (Pages{{1, 3, 5}, {6, 7, 8}}));

  player.pick(Shoes, 5);
  EXPECT_TRUE(game.shows("DP_Shoes_Up_Use5.png"));
  player.pick(Shoes, 8);
  EXPECT_TRUE(game.shows("Camera _Def_Shoes.png"));
  EXPECT_FALSE(player.showsSlider());
  EXPECT_THAT(game.takeErrors(), testing::SizeIs(4));
}

TEST_F(DressUpTest, PaintedLashesLieOverTheEyeShadowAndDamagedOnesAreLeftOut) {
  game.open(Destination::Studio);
  StudioPlayer studio(game);
  studio.apply(StudioTool::EyeShadow, 2);
  studio.apply(StudioTool::EyeLash, 2);
  studio.goToDressUp();
  EXPECT_FALSE(game.shows("DS_EyeLeshD1.png"));
  const std::vector<Sprite*> backToFront = game.nodes<Sprite>();
  EXPECT_LT(std::ranges::find(backToFront, &game.sprite("Makeup_Photo_EyeShadow.png")),
            std::ranges::find(backToFront, &game.sprite("Makeup_Photo_EyeLash.png")));

  damage("Makeup_Photo_EyeLash.png");
  // The first visit left the good picture in the cache; without this the damaged file would not be
  // read.
  textures().clear();
  enter();
  EXPECT_TRUE(game.shows("DS_EyeLeshD1.png"));
  EXPECT_TRUE(game.shows("Makeup_Photo_EyeShadow.png"));
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Makeup_Photo_EyeLash.png")));
}

TEST_F(DressUpTest, AnAbsurdCounterListsTheDesignsThatAreThere) {
  saveDesigns(2);
  // Neither number fits the two designs on disk, so the lists must come from the files that exist.
  settings().store({{"StoreShoes", -7}, {"StoreNeckLess", 2'000'000'000}});
  enter();
  EXPECT_EQ(pagesOf(Necklace), (Pages{{1, 2, 3}}));
  EXPECT_EQ(pagesOf(Shoes), (Pages{{1, 2, 3}}));
}

TEST_F(DressUpTest, OfMoreThanAHundredDesignsTheNewestAreListedAndOnlyAFewAreInMemory) {
  saveDesigns(102);
  enter();
  const Pages pages = pagesOf(Necklace);
  // The designs are tiles 2 to 103, and 2 to 4 drop out as the oldest. That leaves 99 designs and
  // tile 1, a hundred tiles: 33 full pages and a last one with 103 alone.
  EXPECT_THAT(pages.front(), ElementsAre(1, 5, 6));
  EXPECT_THAT(pages.back(), ElementsAre(103));
  const auto holdsADesign = [](const Sprite* sprite) {
    return sprite->hasPicture() && sprite->picture().find("DP_") != std::string::npos;
  };
  EXPECT_LT(std::ranges::count_if(game.nodes<Sprite>(), holdsADesign), 10);

  player.pick(Necklace, 5);
  // The flag holds the design's own number, although it is the second tile in the list.
  EXPECT_EQ(state.NecklessFlag, 5);
}

TEST_F(DressUpTest, AfterDoneNothingOfTheWardrobeTakesATap) {
  enter();
  // Noted before player.finish(), so that the taps below can go to the old places whatever has
  // become of the sprites.
  std::vector<Vec2> places;
  for (const char* picture : {"DV_Button2.png", "Makeup_dwon.png", "DS_DressTh1.png", "hue_slider.png", "done.png"}) {
    places.push_back(Game::centreOf(game.sprite(picture)));
  }
  player.finish();
  EXPECT_THAT(
      game.speaker.started,
      ElementsAre("right tick mark.mp3", "wow i am looking beautiful thank you for the help.mp3", "particle.mp3"));

  game.forget();
  for (const Vec2 place : places) game.tap(place);
  EXPECT_THAT(game.speaker.started, IsEmpty());
  EXPECT_EQ(hueOf("DS_Dress10.png"), 0);
}

TEST_F(DressUpTest, TheCameraSharesTheLookWithoutButtonsAtMostEveryTwoSeconds) {
  constexpr Vec2 kCamera{200, 955};
  enter();
  game.tap(kCamera);
  EXPECT_FALSE(game.called(kShareCall));
  player.finish();
  game.wait(10s);

  // Taken before the tap, with the buttons on it. The shared picture must match it at the dress
  // and differ at each button.
  const Image screen = Game::screen();
  game.tap(kCamera);
  game.tap(kCamera);
  EXPECT_THAT(game.host.calls, ElementsAre(kShareCall));
  const Image shared = game.savedPicture("Image_Save.png");
  const Vec2 dress = Game::centreOf(game.sprite("DS_Dress10.png"));
  EXPECT_EQ(pixelAt(shared, dress), pixelAt(screen, dress));
  for (const char* button : {"menu.png", "Setting_4_1.png", "next.png"}) {
    const Vec2 place = Game::centreOf(game.sprite(button));
    EXPECT_NE(pixelAt(shared, place), pixelAt(screen, place)) << button;
  }

  game.wait(2s);
  player.share();
  EXPECT_THAT(game.host.calls, ElementsAre(kShareCall, kShareCall));
}

TEST_F(DressUpTest, APictureThatCannotBeWrittenIsNotShared) {
  enter();
  // A folder of that name, and not an empty one, makes writing the file fail.
  std::filesystem::create_directories(game.dataFolder() / "Image_Save.png" / "in the way");
  player.finish();
  player.share();
  EXPECT_FALSE(game.called(kShareCall));
  EXPECT_THAT(game.takeErrors(), Contains(HasSubstr("Image_Save.png")));
}

TEST_F(DressUpTest, HomeLeavesBehindTheLoadingPictureAndTheBackKeyWaitsForALock) {
  enter();
  game.tapOn("menu.png");
  EXPECT_TRUE(game.shows("Loading_Background.png"));
  game.wait(1.6s);
  EXPECT_TRUE(game.scene<LevelScreen>());

  enter();
  game.tapOn("DV_Button2.png");
  game.back();
  // The back key pressed during the lock is dropped, not put off: the scene is still there after
  // the wait, and a new press is needed.
  game.wait(1.5s);
  EXPECT_TRUE(game.scene<DressupNew>());
  game.back();
  game.wait(1.1s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

}  // namespace

}  // namespace glimmer

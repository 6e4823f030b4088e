/*
 * Plays the game from splash to photo and back to the hub, while one hook notes the scene after
 * every frame and another checks sounds and clothes after an activity. A restart follows, to show
 * that the designs made on the way were kept in the data folder and can be worn again.
 */
#include "harness/PlayThrough.h"

#include "GameTest.h"
#include "common/SavedDesigns.h"
#include "harness/DressUpPlayer.h"
#include "platform/graphics/Png.h"

namespace glimmer {

namespace {

using PlayThroughTest = GameTest;

TEST_F(PlayThroughTest, AllThatSheIsGivenReachesThePhotoAndTheDesignsOutliveARestart) {
  using enum Destination;
  const std::string necklace = SavedDesigns::necklaces.pictureName(PlayThrough::kDesign);
  const std::string shoes = SavedDesigns::shoes.pictureName(PlayThrough::kDesign, SavedDesigns::Part::OverFeet);
  Wayfinder way(game);
  std::vector<Destination> route{Splash};
  // Notes changes only, so a scene counts once however many frames it lasts. The route starts with
  // the splash so that back() has something to read.
  game.afterEachFrame = [&] {
    if (way.whereabouts() != route.back()) route.push_back(way.whereabouts());
  };

  PlayThrough playThrough(game);
  playThrough.afterActivity = [&](Destination activity) {
    EXPECT_THAT(game.loopsPlaying(), IsEmpty()) << nameOf(activity);
    if (activity != Photo) return;
    for (const std::string& worn : {necklace, shoes}) EXPECT_TRUE(game.shows(worn)) << worn;
    for (const char* worn :
         {"DS_Dress5.png", "DS_Hair3.png", "DS_Muflur2.png", "DS_EyeBall2.png", "Makeup_Photo_Lips.png"}) {
      EXPECT_TRUE(game.shows(worn)) << worn;
    }
  };
  game.launch();
  playThrough.play();

  EXPECT_THAT(route,
              ElementsAre(Splash, Title, Hub, NecklaceDesign, Hub, ShoeDesign, Hub, Spa, Studio, DressUp, Photo, Hub));
  EXPECT_EQ(game.timesHeard("hmm my skin is glowing.mp3"), 1);
  EXPECT_EQ(game.timesHeard("oh wow i am looking beautiful thank you so much.mp3"), 1);
  EXPECT_TRUE(loadPng(playThrough.photo()).value().opaque());

  game.launch();
  way.goTo(DressUp);
  // Neither design is worn yet after the restart, so the checks at the end depend on the two
  // picks.
  EXPECT_FALSE(game.shows(necklace) || game.shows(shoes));
  DressUpPlayer player(game);
  player.waitForStart();
  player.pick(Category::Necklace, PlayThrough::kDesign);
  player.pick(Category::Shoes, PlayThrough::kDesign);
  EXPECT_TRUE(game.shows(necklace));
  EXPECT_TRUE(game.shows(shoes));
}

}  // namespace

}  // namespace glimmer

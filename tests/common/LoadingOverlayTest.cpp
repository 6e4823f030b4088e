/*
 * Checks the loading overlay by comparing what the player would see after an overlay is added to
 * the running scene. English gets picture lettering with dots, and Spanish gets a text label.
 */
#include "common/LoadingOverlay.h"

#include "GameTest.h"
#include "platform/scene/Label.h"

namespace glimmer {

namespace {

class LoadingOverlayTest : public GameTest {
 protected:
  LoadingOverlay& addOverlayTo(Destination scene) {
    game.open(scene);
    return LoadingOverlay::Create_Loading(*director().runningScene());
  }
};

TEST_F(LoadingOverlayTest, ItIsOutOfSightUntilShownAndThenHidesAllOfTheScene) {
  LoadingOverlay& overlay = addOverlayTo(Destination::Hub);
  EXPECT_FALSE(game.shows("Loading_Background.png"));
  overlay.Show_Loading();
  const Image overTheHub = Game::screen();

  // Equal pictures over two different scenes show that nothing of the scene beneath comes through.
  addOverlayTo(Destination::Title).Show_Loading();
  EXPECT_TRUE(Game::screen() == overTheHub);
}

TEST_F(LoadingOverlayTest, EnglishHasLetteringWithThreeDotsAfterIt) {
  addOverlayTo(Destination::Title).Show_Loading();
  EXPECT_THAT(game.nodes<Label>(), IsEmpty());
  const std::vector<Sprite*> dots = game.spritesInView("Loading_dot_1.png");
  ASSERT_EQ(dots.size(), 3);
  // Half the lettering's width is added to 354, then a gap of 30; the dots follow at equal
  // strides, so the third lies two strides on.
  const float first = 354 + game.sprite("Loading_text.png").size().x / 2 + 30;
  const float stride = dots[0]->size().x / 2 + 20;
  EXPECT_THAT(dots[0]->position(), IsAt(first, 240));
  EXPECT_THAT(dots[2]->position(), IsAt(first + 2 * stride, 240));
}

TEST_F(LoadingOverlayTest, AnotherLanguageHasALabelAlone) {
  game.host.language = "es";
  addOverlayTo(Destination::Title).Show_Loading();
  EXPECT_EQ(game.scene<Label>()->text(), "Cargando");
  EXPECT_FALSE(game.shows("Loading_text.png") || game.shows("Loading_dot_1.png"));
}

}  // namespace

}  // namespace glimmer

/*
 * Works the face tools of the spa by finger movements and checks what stays on her face, which
 * sounds are heard and when a tool's work counts as done. Every test starts on the first page and
 * turns to the one it needs, so the page counts go from there. Slices and patches work in pairs:
 * one alone is taken back by the shower or by turning the page, and nothing is celebrated.
 */
#include "SpaFixture.h"

namespace glimmer {

namespace {

constexpr const char* kLeftSlice = "SV_Cucumberon-plate.png";
constexpr const char* kRightSlice = "SV_Cucumberon-plateR.png";
constexpr const char* kLaidSlice = "SV_Cucumberuse.png";
constexpr const char* kLeftPatch = "SV_leftEyeCreamonplate.png";
constexpr const char* kRightPatch = "SV_rightEyeCreamonplate.png";
constexpr const char* kPimpleRemover = "SV_pimple_pin_s.png";
constexpr const char* kDotRemover = "SV_pimple_dot_remover.png";
constexpr const char* kRing = "Common_Indication_Round.png";
constexpr const char* kBurst = "particle 1.mp3";

// Horizontal places for player.lay(); the height is not given, and a slice on the right eye comes
// to rest at 470, 440.
constexpr float kLeftEye = 290;
constexpr float kRightEye = 470;

class FaceCareTest : public SpaFixture {
 protected:
  bool eyesClosed() const { return game.shows("SV_Eye_EB.png") && !game.shows("SV_Eyelesh.png"); }

  /// Passes over her whole face in close lines, and leaves the finger down.
  void sweepWith(const std::string& icon) {
    player.pickUp(icon);
    // Nine strokes, starting at y 120 to 440, each slanting up by 20 and followed by a return to
    // the left edge.
    for (float y = 120; y < 480; y += 40) game.stroke({{260, y}, {580, y + 20}}, 30);
  }
};

TEST_F(FaceCareTest, EitherSliceTakesEitherEyeButNotOneThatIsTaken) {
  player.turnPages(2);
  player.lay(kLeftSlice, kRightEye);
  EXPECT_THAT(game.sprite(kLaidSlice).position(), IsAt(470, 440));
  // The eye is taken, so this slice is refused; one slice is already enough to close both eyes.
  player.lay(kRightSlice, kRightEye);
  EXPECT_EQ(countOf(kLaidSlice), 1);
  EXPECT_TRUE(eyesClosed());
  EXPECT_FALSE(game.heard(kBurst));

  player.lay(kRightSlice, kLeftEye);
  EXPECT_EQ(countOf(kLaidSlice), 2);
  EXPECT_EQ(game.timesHeard(kBurst), 1);
  player.shower();
  EXPECT_EQ(countOf(kLaidSlice), 0);
  EXPECT_FALSE(eyesClosed());
  EXPECT_EQ(game.timesHeard(kBurst), 2);
}

TEST_F(FaceCareTest, ASingleSliceIsRinsedBackToItsPlateAndFinishesNothing) {
  player.turnPages(2);
  player.lay(kLeftSlice, kLeftEye);
  player.shower();
  EXPECT_FALSE(game.shows(kLaidSlice));
  EXPECT_TRUE(game.shows(kLeftSlice));
  EXPECT_FALSE(game.heard(kBurst));
  EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST_F(FaceCareTest, TurningThePageTakesOffWhatLiesOnHerEyes) {
  player.turnPages(2);
  player.lay(kLeftSlice, kLeftEye);
  player.turnPages(2);
  EXPECT_FALSE(game.shows(kLaidSlice));
  EXPECT_FALSE(eyesClosed());

  player.lay(kLeftPatch, kLeftEye);
  game.wait(9s);
  EXPECT_TRUE(eyesClosed());
  player.turnPages(1);
  EXPECT_FALSE(game.shows("SV_rightEyeCream.png"));
  EXPECT_FALSE(eyesClosed());

  // The left patch was taken off with the page and no longer counts, so the right one alone must
  // leave the dark circles.
  player.turnPages(-1);
  player.lay(kRightPatch, kRightEye);
  EXPECT_TRUE(game.shows("SV_eye_blackag.png"));
}

TEST_F(FaceCareTest, ThePatchesCanBeUsedAgainButAreCelebratedOnce) {
  player.turnPages(4);
  for (int use = 1; use <= 2; ++use) {
    player.lay(kRightPatch, kRightEye);
    player.lay(kLeftPatch, kLeftEye);
    game.wait(0.3s);
    EXPECT_EQ(game.timesHeard("dark circle Remove.mp3"), 2 * use);
    EXPECT_FALSE(eyesClosed());
  }
  EXPECT_EQ(game.timesHeard("dark circles are gone.mp3"), 1);
  EXPECT_EQ(game.timesHeard(kBurst), 1);
}

TEST_F(FaceCareTest, APimpleGoesUnderTheLoopAndOnlyThenCanItsMarkBeTaken) {
  constexpr Vec2 kLoop{-65, 199};
  player.turnPages(3);
  // Marks under standing pimples cannot be taken, so this sweep must leave all eight.
  sweepWith(kDotRemover);
  EXPECT_EQ(countOf(kRing), 0);
  player.release();
  EXPECT_EQ(countOf("SV_pimple_dot.png"), 8);

  const Sprite& onChin = game.sprite("SV_pimple.png");
  player.pickUp(kPimpleRemover);
  game.wait(0.2s);
  EXPECT_EQ(countOf(kRing), 8);
  EXPECT_LT(glm::distance(Game::centreOf(game.sprite(kRing)), Game::centreOf(onChin)), 2);
  // The loop lies 65 left of and 199 above the finger, so the finger goes right and down by as
  // much to bring the loop onto the pimple.
  game.move(Game::centreOf(onChin) - kLoop);
  EXPECT_FALSE(onChin.visible());
  EXPECT_EQ(countOf(kRing), 7);
  player.release();
  EXPECT_EQ(countOf(kRing), 0);

  sweepWith(kDotRemover);
  EXPECT_EQ(countOf("SV_pimple.png"), 7);
  EXPECT_EQ(countOf("SV_pimple_dot.png"), 7);
}

TEST_F(FaceCareTest, AFinishedFineToolRepeatsNothing) {
  player.turnPages(3);
  for (const char* icon : {kPimpleRemover, kDotRemover, "SV_tweezers_s.png"}) {
    player.rubWith(icon);
    game.forget();
    sweepWith(icon);
    EXPECT_TRUE(player.holdsTool()) << icon;
    EXPECT_THAT(game.speaker.started, ElementsAre("Tap Button.mp3")) << icon;
    player.release();
  }
}

TEST_F(FaceCareTest, ASpongeNeedsItsMovesInOneRunOverHerFace) {
  constexpr const char* kSponge = "SV_glow_sponge.png";
  const auto dab = [&](int moves) {
    for (int done = 0; done < moves; ++done) game.move({380, done % 2 == 0 ? 350 : 360});
  };
  player.turnPages(5);
  // 130 moves in one run finish the sponge: letting go after 129, or leaving the face after 129,
  // starts the count again, and the single move at the end is the 130th.
  player.pickUp(kSponge);
  dab(129);
  player.release();
  player.pickUp(kSponge);
  dab(129);
  game.move({700, 800});
  dab(129);
  EXPECT_TRUE(player.holdsTool());
  dab(1);
  EXPECT_FALSE(player.holdsTool());
  EXPECT_TRUE(game.playing("WOW MY FACE IS GLOWING .mp3"));
}

}  // namespace

}  // namespace glimmer

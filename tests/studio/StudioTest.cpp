/*
 * Drives the make-up studio through simulated touches and game time, then checks what is on the
 * screen, on the paint canvases, in the kept choices, among the sounds played and in the exported
 * pictures. The fixture opens the studio before each test body; the player turns tool and item
 * numbers into taps and strokes, and the game steps the frames. The paint canvases and the kept
 * state are globals, read directly to see what a stroke or a choice did. Waits matter: many checks
 * hold only after a lock, a slide or a tool's return has run its course.
 */
#include <fmt/core.h>

#include <filesystem>

#include "GameTest.h"
#include "common/Buttons.h"
#include "common/Sounds.h"
#include "dressup/DressupNew.h"
#include "harness/StudioPlayer.h"
#include "shell/LevelScreen.h"
#include "studio/BottomBar.h"
#include "studio/Makeup_View.h"

namespace glimmer {

namespace {

using enum StudioTool;

constexpr Vec2 kToolRest = StudioPlayer::kToolRest;
constexpr const char* kOwnHair = "Makeup_Hair_Use_Def_1.png";
constexpr const char* kOwnLens = "Makeup_EyeBall_Def_1.png";
constexpr const char* kOpeningLine = "i need some good make up for the party can you help me.mp3";
constexpr const char* kThanks = "oh wow i am looking beautiful thank you so much.mp3";

/// A paint tool with its item 2 chosen.
struct Paint {
  StudioTool tool;
  // A reference to the live canvas, so a copied Paint still sees strokes made later.
  const MakeupCanvas& canvas;
  // Lip pictures are numbered one ahead of their item, so item 2 of the lipstick is
  // Makeup_Lip_Use_3.png, while item 2 of the other paints is numbered 2.
  const char* look;
  const char* sprite;
  const char* exported;
  /// From the sprite's anchor to its working end.
  Vec2 tip;
  /// A point of the screen in the midst of the look.
  Vec2 spot;
};

const Paint kPaints[]{
    {Lipstick,
     Lips_Buffer,
     "Makeup_Lip_Use_3.png",
     "Makeup_lipstick_Used_3.png",
     "Makeup_Photo_Lips.png",
     {0, 70},
     {382, 356}},
    {EyeShadow,
     EyeShadow_Buffer,
     "Makeup_EyeShadow_Use_2.png",
     "Makeup_EyeShadow_blushNew_2.png",
     "Makeup_Photo_EyeShadow.png",
     {-25, 72},
     {290, 513}},
    {EyeLash,
     EyeLash_Buffer,
     "Makeup_EyeLash_Use_2.png",
     "Makeup_eyelash_brush.png",
     "Makeup_Photo_EyeLash.png",
     {0, 108},
     {290, 510}},
    {Blush,
     Blush_Buffer,
     "Makeup_blush_Use_2.png",
     "Makeup_blush_Move2.png",
     "Makeup_Photo_Blush.png",
     {-10, 61},
     {288, 415}},
};
const Paint& kLips = kPaints[0];
const Paint& kShadow = kPaints[1];

// The canvas is indexed by column and counts y upwards, the image counts rows downwards, so y = 0
// lands in the bottom row, height - 1. Exported files are compared in this same orientation.
Image pictureOf(const MakeupCanvas& canvas) {
  Image picture(kDesignSize);
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) picture.at(x, picture.height() - 1 - y) = canvas[x][y];
  }
  return picture;
}

// Compares with a freshly made image, so a single painted pixel is enough to make a canvas not
// bare.
bool isBare(const MakeupCanvas& canvas) { return pictureOf(canvas) == Image(kDesignSize); }

class StudioTest : public GameTest {
 protected:
  StudioTest() { game.open(Destination::Studio); }

  // The cast is to a reference, so a sprite without a hue throws std::bad_cast instead of giving a
  // wrong number.
  float hueOf(const std::string& hair) const { return dynamic_cast<SpriteWithHue&>(game.sprite(hair)).hue(); }
  // Any running action counts as a wobble, so ask only once slides and page turns are over.
  bool wobbles(const std::string& tile) const { return !game.sprite(tile).idle(); }
  bool isGreyedOut(const std::string& button) const { return game.sprite(button).opacity() == kGreyedOut; }

  /// Whether the canvas holds the whole picture and nothing else, where the layer's pictures lie.
  bool wears(const Paint& paint, const std::string& look) const {
    const Image worn = pictureOf(paint.canvas);
    return std::ranges::any_of(game.nodes<MakeupSheet>(), [&](const MakeupSheet* sheet) {
      // The sheet behind the canvas is found by its contents: sheets that hold some other picture
      // are passed over. Only a sheet knows where its layer's pictures lie, which laidOut() needs.
      if (sheet->toImage() != worn) return false;
      const SparseImage whole = sheet->laidOut(look);
      // Runs over the full canvas and not just the look's own area, so stray paint beside the
      // picture fails as well. Both sides count y upwards here, hence no flip.
      for (int x = 0; x < worn.width(); ++x) {
        for (int y = 0; y < worn.height(); ++y) {
          if (paint.canvas[x][y] != whole.at({x, y})) return false;
        }
      }
      return true;
    });
  }

  // Sums over all praise lines, so a test need not know which of them she spoke. game.forget()
  // starts the count anew.
  int praisesHeard() const {
    int count = 0;
    for (const char* line : kPraiseLines) count += game.timesHeard(line);
    return count;
  }

  // Steps the game until touches are accepted again, at 60 frames to the second: 30 steps give
  // 0.5. The game is left just past the lock, ready for the next tap.
  double secondsLocked() {
    int frames = 0;
    for (; !input().enabled(); ++frames) game.step();
    return frames / 60.0;
  }

  /// The face alone, once all sparkles have gone.
  std::vector<Rgba> face() {
    // Moves the game on by five seconds, so anything timed that a test wants to see must be
    // checked before this call.
    game.wait(5s);
    const Image screen = game.screen();
    std::vector<Rgba> pixels;
    for (int y = 320; y < 680; ++y) {
      for (int x = 210; x < 550; ++x) pixels.push_back(pixelAt(screen, {x, y}));
    }
    return pixels;
  }

  // Built before the constructor's body runs, so the player receives a game whose studio is not
  // open yet.
  StudioPlayer player{game};
};

TEST_F(StudioTest, OpensWithTheHairToolAndABareFace) {
  EXPECT_TRUE(game.heard(kOpeningLine));
  EXPECT_TRUE(game.shows("Makeup_Hair_Thumb_1.png"));
  EXPECT_TRUE(game.shows("hue_slider.png"));
  EXPECT_TRUE(isGreyedOut("Makeup_Panel_Comb.png"));
  EXPECT_EQ(hueOf(kOwnHair), 0);
  EXPECT_TRUE(game.shows(kOwnLens));
  for (const MakeupCanvas* canvas : {&Lips_Buffer, &Blush_Buffer, &EyeShadow_Buffer, &EyeLiner_Buffer}) {
    EXPECT_TRUE(isBare(*canvas));
  }
  // Lashes and brows are part of her natural face, so these two layers hold a picture from the
  // start.
  EXPECT_FALSE(isBare(EyeLash_Buffer));
  EXPECT_FALSE(isBare(EyeBrow_Buffer));
}

TEST_F(StudioTest, EveryTileGivesItsItemAndEveryLookCanBePaintedWhole) {
  const struct {
    StudioTool tool;
    const char* tile;
    const char* look;
    // Position in the list is the item, the value is the number in the tile's file name. The
    // fourth hair item, for example, shows thumb 10 but puts on Makeup_Hair_Use_4.png.
    std::vector<int> tileNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  } kPanels[]{
      {Hair, "Makeup_Hair_Thumb_{}.png", "Makeup_Hair_Use_{}.png", {1, 2, 3, 10, 5, 6, 7, 8, 9}},
      {EyeLens, "Makeup_EyeBall_Thumb_{}.png", "Makeup_EyeBall_{}.png"},
      {Lipstick, "Makeup_Lip_Thumb_{}.png", "Makeup_Lip_Use_{}.png", {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {EyeShadow, "Makeup_EyeShadow_Thumb_{}.png", "Makeup_EyeShadow_Use_{}.png"},
      {EyeLash, "Makeup_EyeLash_Thumb_{}.png", "Makeup_EyeLash_Use_{}.png"},
      {Blush, "Makeup_blush_thumb_{}.png", "Makeup_blush_Use_{}.png"},
  };
  for (const auto& [tool, tile, lookPattern, tileNumbers] : kPanels) {
    // Hair and lenses have no entry in kPaints, so find() gives the end, and their look is checked
    // as a sprite in view instead of as paint on a canvas.
    const Paint* paint = std::ranges::find(kPaints, tool, &Paint::tool);
    for (int item = 1; item <= std::ssize(tileNumbers); ++item) {
      const std::string look = fmt::format(fmt::runtime(lookPattern), tool == Lipstick ? item + 1 : item);
      player.apply(tool, item);
      EXPECT_TRUE(wobbles(fmt::format(fmt::runtime(tile), tileNumbers[item - 1]))) << look;
      EXPECT_TRUE(paint == std::end(kPaints) ? game.shows(look) : wears(*paint, look)) << look;
      // The bounds fit pages of three that start with the none tile: 0 to 2 is the first page,
      // with nothing above it, and 9 starts the last, with nothing below.
      EXPECT_EQ(isGreyedOut("Makeup_up.png"), item < 3) << look;
      EXPECT_EQ(isGreyedOut("Makeup_dwon.png"), item >= 9) << look;
    }
  }
}

TEST_F(StudioTest, ColourAppearsUnderTheTipOfEachTool) {
  for (const Paint& paint : kPaints) {
    SCOPED_TRACE(paint.look);
    player.choose(paint.tool, 2);
    const Sprite& tool = game.sprite(paint.sprite);
    EXPECT_THAT(tool.position(), IsAt(123, 411));

    // With a source that has colour everywhere, a dab shows the whole stamp.
    DrawMakeover& makeover = *game.scene<DrawMakeover>();
    ASSERT_TRUE((makeover.*paintTool(paint.tool)->change)("Makup_BG_ipad.png"));
    game.press(kToolRest);
    // With no paint mode the tool can travel to the spot without leaving a trail; the layer is put
    // back just before the dab.
    const MakeupLayer layer = std::exchange(makeover.Paint_Mode, MakeupLayer::None);
    // A held tool floats 50 above the finger. For the lipstick the finger goes to (382, 236),
    // which puts the sprite at (382, 286) and its tip, 70 higher, on the spot (382, 356).
    const Vec2 finger = paint.spot - paint.tip - Vec2(0, 50);
    game.move(finger);
    EXPECT_LT(glm::distance(tool.position() + paint.tip, paint.spot), 0.01f);

    const Image before = pictureOf(paint.canvas);
    makeover.Paint_Mode = layer;
    // Paint follows movement, so a nudge of two units is what makes the dab.
    game.move(finger + Vec2(2, 0));
    game.lift();
    Image stamp = pictureOf(paint.canvas);
    // Blanks each pixel that the dab left as it was. Without this the painted area would take in
    // what was there before, such as her own lashes, and its middle would be off.
    std::ranges::transform(stamp.pixels(), before.pixels(), stamp.pixels().begin(),
                           [](Rgba now, Rgba earlier) { return now == earlier ? Rgba{} : now; });
    const Rect area = stamp.paintedArea();
    const Vec2 middle = area.origin + area.size / 2.0f;
    // The picture's rows count downwards and the layer's y upwards, so the middle is flipped
    // within the height of 1024 before it is carried to the screen.
    EXPECT_LT(glm::distance(transformed(makeover.toScreen(), Vec2(middle.x, 1024 - middle.y)), paint.spot), 2);
    game.wait(1s);
  }
}

TEST_F(StudioTest, AFastStrokeLeavesNoGaps) {
  constexpr float kWholeRowInOneMove = 1000;
  for (const Paint& paint : kPaints) {
    player.choose(paint.tool, 2);
    // The long step leaves out the touches along a row, so the look comes out whole only if the
    // tool fills the stretch between two distant points.
    game.drag(kToolRest, StudioPlayer::pathOver(paint.tool), kWholeRowInOneMove);
    game.wait(0.6s);
    EXPECT_TRUE(wears(paint, paint.look)) << paint.look;
  }
}

TEST_F(StudioTest, AHeldToolClearsTheViewAndReturnsWhenLetGo) {
  player.choose(Lipstick, 2);
  // Drops the sounds of choosing the lipstick, so that the exact list below starts with the
  // pick-up.
  game.forget();
  game.press(kToolRest);
  game.stroke({{400, 700}});
  game.wait(0.6s);
  const auto kControls = {"menu.png", "Common_Reset_Button.png", "Common_Setting_next.png", "Makeup_Panel_lipstick.png",
                          "Makeup_Lip_Thumb_3.png"};
  for (const char* control : kControls) EXPECT_FALSE(game.shows(control)) << control;

  game.lift();
  // Taps the lipstick while it is still on its way home. Had it been caught, the list below would
  // hold a second tap, exit and entry.
  game.tap(game.sprite(kLips.sprite).position());
  game.wait(0.6s);
  EXPECT_THAT(game.speaker.started, ElementsAre("Tap Button.mp3", "Panel Exit.mp3", "Panel Entry.mp3"))
      << "a returning tool cannot be caught";
  for (const char* control : kControls) EXPECT_TRUE(game.shows(control)) << control;
  EXPECT_EQ(game.spritesInView("Makeup_side_panel.png").size(), 1);
  EXPECT_THAT(game.sprite(kLips.sprite).position(), IsAt(123, 411));
}

TEST_F(StudioTest, AnEmptyHandPaintsNothingButHerEyesFollowIt) {
  player.choose(Lipstick, 2);
  // The first tap takes the lipstick up and puts it down again, so the stroke that follows is made
  // with nothing in hand.
  game.tap(kToolRest);
  game.press({400, 700});
  game.stroke(StudioPlayer::pathOver(Lipstick));
  game.move({0, 0});
  // A finger at the corner (0, 0) draws the lens from its home at (379, 604) to (376.348,
  // 597.455); lifting the finger sends it back.
  EXPECT_THAT(game.sprite(kOwnLens).position(), IsAt(379 - 2.652, 604 - 6.545));
  game.lift();
  EXPECT_THAT(game.sprite(kOwnLens).position(), IsAt(379, 604));
  EXPECT_TRUE(isBare(Lips_Buffer));
}

TEST_F(StudioTest, HerEyesGoHomeWhenATouchEndsWithNoToolInHand) {
  const Sprite& lens = game.sprite(kOwnLens);
  player.choose(Lipstick, 2);
  // The second finger sets the gaze and stays down while the first one handles the lipstick, so
  // each lift below tests a single case: tool in hand or not.
  game.press({400, 700}, 1);
  game.move({0, 0}, 1);
  game.press(kToolRest);
  game.lift();
  EXPECT_THAT(lens.position(), IsAt(379 - 2.652, 604 - 6.545)) << "the lipstick was in hand";
  game.wait(0.4s);
  game.press(kToolRest);
  game.lift(1);
  EXPECT_THAT(lens.position(), IsAt(379 - 2.652, 604 - 6.545)) << "another finger let go of the lipstick";
  game.press({400, 700}, 1);
  game.lift(1);
  game.lift();
  EXPECT_THAT(lens.position(), IsAt(379, 604));
}

TEST_F(StudioTest, AToolWhoseReleaseALockSwallowsIsLetGo) {
  player.choose(Lipstick, 2);
  game.press(StudioPlayer::tileOf(1), 1);
  game.press(kToolRest);
  // This lift chooses tile 1, and the new colour locks the input. The lift of the finger that
  // holds the lipstick then falls within the lock and is never delivered.
  game.lift(1);
  game.lift();
  // Outlasts the 1.5 seconds for which a new lipstick colour locks the input.
  game.wait(2s);
  EXPECT_EQ(state.Selected_Lipstick, 1);
  EXPECT_TRUE(game.shows("menu.png"));
  player.paint(Lipstick);
  EXPECT_TRUE(wears(kLips, "Makeup_Lip_Use_2.png"));
}

TEST_F(StudioTest, AColourChosenRightAfterAToolSwitchIsTheOneThatIsPainted) {
  player.choose(Lipstick, 2);
  player.choose(EyeShadow, 2);
  player.pickTool(Lipstick);
  // Taps the tile with no wait after the switch, while the eye shadow's picture may still be the
  // source. Item 1 has to end up as the colour, which is number 2 in the lipstick's files.
  game.tap(StudioPlayer::tileOf(1));
  game.wait(1.6s);
  EXPECT_TRUE(game.shows("Makeup_lipstick_Used_2.png"));
  player.paint(Lipstick);
  EXPECT_TRUE(wears(kLips, "Makeup_Lip_Use_2.png"));
}

TEST_F(StudioTest, AToolPaintsNothingUntilTheSourceIsItsOwn) {
  // The lips are painted first, so a stroke with the wrong source would show as damage to them.
  player.apply(Lipstick, 2);
  player.choose(EyeShadow, 2);
  player.pickTool(Lipstick);
  game.wait(1s);
  game.tap(StudioPlayer::buttonOf(EyeShadow));
  game.wait(0.2s);
  player.pickTool(Lipstick);

  // The eye shadow's picture has to stay for a few frames more, and would wipe the lips.
  game.press(kToolRest);
  // The menu is hidden only while a tool is held, so this proves the lipstick was really picked up
  // before the stroke.
  ASSERT_FALSE(game.shows("menu.png"));
  game.stroke(StudioPlayer::pathOver(Lipstick), 1000);
  EXPECT_TRUE(wears(kLips, kLips.look));

  // Once the source has changed, the still unbroken touch must paint, and on cleared lips that can
  // be seen.
  game.scene<DrawMakeover>()->Clear_Lips();
  game.wait(0.3s);
  game.stroke(StudioPlayer::pathOver(Lipstick));
  EXPECT_TRUE(wears(kLips, kLips.look)) << "the same stroke goes on to paint";
}

TEST_F(StudioTest, AToolCaughtOnItsWayOutPaintsItsOwnColourAndSoDoesTheNext) {
  player.choose(EyeShadow, 2);
  player.choose(Lipstick, 2);
  game.press(StudioPlayer::buttonOf(EyeShadow));
  // The end of the touch goes straight to the input instead of through game.lift(), so the next
  // press can reach the lipstick as it starts to leave.
  input().touchEnded(0, StudioPlayer::buttonOf(EyeShadow));
  game.press(kToolRest);
  // Lets the switch to the eye shadow run its course with the lipstick still in hand; the stroke
  // must nevertheless paint the lipstick's colour.
  game.wait(1.1s);
  game.stroke(StudioPlayer::pathOver(Lipstick));
  EXPECT_TRUE(wears(kLips, kLips.look));
  game.lift();
  game.wait(1s);

  player.pickTool(Lipstick);
  player.pickTool(EyeShadow);
  game.wait(1s);
  player.paint(EyeShadow);
  EXPECT_TRUE(wears(kShadow, kShadow.look));
}

TEST_F(StudioTest, TheNoneTileTakesOffOnePaintAndSendsItsToolAway) {
  player.doWholeMakeover();
  // Pairs each paint with the picture that its none tile puts in place of the look. The pair
  // copies the Paint, but its canvas is still the live one.
  for (const auto& [paint, bare] : {std::pair{kPaints[0], "Makeup_Lip_Use_Def_1.png"},
                                    {kPaints[1], "Default_Visit.png"},
                                    {kPaints[2], "Makeup_EyeLash_Def_1.png"},
                                    {kPaints[3], "Default_Visit.png"}}) {
    SCOPED_TRACE(paint.look);
    player.pickTool(paint.tool);
    EXPECT_TRUE(game.shows(paint.sprite)) << "the tool comes back with its colour";
    EXPECT_TRUE(wears(paint, paint.look));
    player.choose(paint.tool, 0);
    EXPECT_TRUE(wears(paint, bare));
    EXPECT_FALSE(game.shows(paint.sprite));
    EXPECT_EQ(keptChoice(paint.tool), 0);
  }
}

TEST_F(StudioTest, TheHairTakesTheSlidersHueUntilAnotherStyleIsChosen) {
  player.choose(Hair, 1);
  player.slideHue(1);
  EXPECT_EQ(hueOf("Makeup_Hair_Use_1.png"), 6.5f);
  player.pickTool(EyeLens);
  EXPECT_FALSE(game.shows("hue_slider.png"));
  // Choosing the style already worn keeps the hue, whereas a different style starts again from 0.
  player.choose(Hair, 1);
  EXPECT_EQ(state.HairFlagcolor, 6.5f);

  player.choose(Hair, 2);
  EXPECT_EQ(hueOf("Makeup_Hair_Use_2.png"), 0);
  player.choose(Hair, 0);
  // On the first return to her own hair the sprite carries 0.2 while the kept hue is already 0;
  // choosing the same tile once more brings the sprite to 0 too.
  EXPECT_EQ(hueOf(kOwnHair), 0.2f);
  EXPECT_EQ(state.HairFlagcolor, 0);
  player.choose(Hair, 0);
  EXPECT_EQ(hueOf(kOwnHair), 0);
}

TEST_F(StudioTest, TheHueSliderShowsOneWholeRainbowWhereverItsThumbStands) {
  const Sprite& bar = game.sprite("hue_slider.png");
  const Rect box = transformed(bar.toScreen(), Rect{{0, 0}, bar.size()});
  // Its middle, which a thumb at either end leaves clear.
  const auto middle = [&](const Image& screen) {
    std::vector<Rgba> pixels;
    for (float y = box.origin.y + box.size.y * 0.3f; y < box.origin.y + box.size.y * 0.7f; ++y) {
      for (float x = box.origin.x; x < box.farCorner().x; ++x) pixels.push_back(pixelAt(screen, {x, y}));
    }
    return pixels;
  };
  const std::vector<Rgba> bare = middle(Game::screen());
  player.slideHue(1);
  EXPECT_TRUE(middle(Game::screen()) == bare);
}

TEST_F(StudioTest, PageTurnsAndColourChoicesLockTheInput) {
  constexpr Vec2 kUp{709, 765}, kDown{709, 310}, kNextTools{700, 100}, kEarlierTools{70, 100};
  // The rows run in order in one visit, and each starts from what the last one left. The second
  // tap on lipstick tile 1 costs nothing because that colour is already chosen.
  const struct {
    StudioTool tool;
    Vec2 tap;
    double seconds;
  } kLocks[]{
      {Hair, kUp, 0},
      {Hair, kEarlierTools, 0},
      {Hair, kDown, 1},
      {Hair, StudioPlayer::tileOf(1), 0},
      {EyeLens, kDown, 1},
      {EyeLens, kNextTools, 0.5},
      {Lipstick, StudioPlayer::tileOf(1), 1.5},
      {Lipstick, StudioPlayer::tileOf(1), 0},
      {Lipstick, StudioPlayer::tileOf(0), 0},
      {Lipstick, kDown, 0.5},
      {Blush, kNextTools, 0},
  };
  for (const auto& [tool, tap, seconds] : kLocks) {
    player.pickTool(tool);
    game.tap(tap);
    // The tolerance of 0.04 seconds allows for two frames either way.
    EXPECT_NEAR(secondsLocked(), seconds, 0.04) << static_cast<int>(tool) << " at " << testing::PrintToString(tap);
  }
}

TEST_F(StudioTest, AToolSwitchTurnsThePanelsBackAndTheChoiceWobblesOnItsPage) {
  player.choose(Hair, 5);
  player.pickTool(EyeLens);
  player.pickTool(Hair);
  EXPECT_FALSE(game.shows("Makeup_Hair_Thumb_5.png"));
  // Tile 2 is on the first page but is not the choice, so it has to stand still. The chosen tile 5
  // is one page further down.
  EXPECT_FALSE(wobbles("Makeup_Hair_Thumb_2.png"));
  game.tapOn("Makeup_dwon.png");
  game.wait(1s);
  // Exactly one action: turning to the page must not start a second wobble on top of the first.
  EXPECT_EQ(game.sprite("Makeup_Hair_Thumb_5.png").actionCount(), 1);
}

TEST_F(StudioTest, AFirstPromptInterruptsHerButPraiseAndLaterPromptsWait) {
  constexpr const char* kLensPrompt = "select a nice eye lense.mp3";
  constexpr const char* kSlide = "Tool Entry & Exit 1.mp3";
  player.choose(Hair, 1);
  EXPECT_EQ(praisesHeard(), 1);
  EXPECT_FALSE(game.playing(kOpeningLine));

  game.forget();
  game.tap(StudioPlayer::buttonOf(EyeLens));
  game.wait(0.55s);
  EXPECT_THAT(game.speaker.started, ElementsAre("Tap Button.mp3", kLensPrompt, kSlide, kSlide));
  game.tap(StudioPlayer::tileOf(1));
  game.tap(StudioPlayer::buttonOf(Hair));
  game.tap(StudioPlayer::buttonOf(EyeLens));
  // The lens choice brings no praise because the one for the hair was too recent, and picking the
  // lenses again does not repeat their prompt.
  EXPECT_EQ(praisesHeard(), 0);
  EXPECT_EQ(game.timesHeard(kLensPrompt), 1);
  EXPECT_FALSE(game.playing(kLensPrompt));

  // She is busy for two seconds from the praise, whatever she has said since.
  game.wait(0.9s);
  game.tap(StudioPlayer::tileOf(2));
  EXPECT_EQ(praisesHeard(), 1);
}

TEST_F(StudioTest, TheSixthStepIsCelebratedOnceAVisit) {
  for (const StudioTool tool : {Hair, EyeLens, Lipstick, EyeShadow, EyeLash}) player.apply(tool, 1);
  // Five tools have been used by now. The reset takes their looks off but must not take back the
  // steps, or the blush would not be the sixth.
  game.tap(StudioPlayer::kResetButton);
  player.choose(Blush, 1);
  game.press(kToolRest);
  // Taking up the brush is enough, with no stroke. The thanks must come between 0.7 and 0.9
  // seconds after the press.
  game.wait(0.7s);
  EXPECT_FALSE(game.heard(kThanks));
  game.wait(0.2s);
  EXPECT_TRUE(game.playing(kThanks));
  EXPECT_TRUE(game.heard("particle.mp3"));
  game.lift();
  game.wait(0.6s);
  EXPECT_FALSE(game.sprite("Common_Setting_next.png").idle());

  player.doWholeMakeover();
  EXPECT_EQ(game.timesHeard(kThanks), 1);
}

TEST_F(StudioTest, ResetTakesEverythingOffButTheHueOnlyOnceHairIsPickedAgain) {
  player.doWholeMakeover(4);
  player.pickTool(Hair);
  player.slideHue(1);
  player.choose(Blush, 4);
  game.forget();
  game.tap(StudioPlayer::kResetButton);
  game.wait(1.2s);
  game.tap(StudioPlayer::kResetButton);
  EXPECT_THAT(game.speaker.started, ElementsAre("Other button.mp3")) << "the second tap comes too soon";

  EXPECT_TRUE(game.shows(kOwnLens));
  EXPECT_TRUE(wears(kLips, "Makeup_Lip_Use_Def_1.png"));
  EXPECT_TRUE(wears(kPaints[2], "Makeup_EyeLash_Def_1.png"));
  EXPECT_TRUE(isBare(EyeShadow_Buffer) && isBare(Blush_Buffer));
  EXPECT_TRUE(game.shows("Makeup_blush_thumb_1.png"));
  EXPECT_FALSE(game.shows("Makeup_blush_Move4.png"));
  // The reset leaves the slider's hue on her own hair, and it goes back to 0 only when the hair
  // tool is next picked.
  EXPECT_EQ(hueOf(kOwnHair), 6.5f);
  player.pickTool(Hair);
  EXPECT_EQ(hueOf(kOwnHair), 0);
  player.goHome();
  for (const StudioTool tool : kTools) EXPECT_EQ(keptChoice(tool), 0);
}

TEST_F(StudioTest, NextExportsBehindTheLoadingPictureAndTheDressUpWearsIt) {
  player.doWholeMakeover();
  game.tap(StudioPlayer::kNextButton);
  // The back key right after Next must have no effect: the loading picture and then the dress-up
  // still follow.
  game.back();
  game.wait(0.9s);
  EXPECT_TRUE(game.shows("Loading_Background.png"));
  EXPECT_FALSE(game.playing(kThanks));
  game.wait(1.3s);
  ASSERT_TRUE(game.scene<DressupNew>());
  // Shows that the hair choice carries over as well: the makeover wears item 2, the same item the
  // kPaints entries describe.
  EXPECT_TRUE(game.shows("DS_Hair2.png"));
  EXPECT_TRUE(game.shows(kLips.exported));
  for (const Paint& paint : kPaints) {
    EXPECT_TRUE(game.savedPicture(paint.exported) == pictureOf(paint.canvas)) << paint.exported;
  }
}

TEST_F(StudioTest, ASecondVisitShowsTheKeptLookUntilTheTitleStartsAFreshOne) {
  // Taken before anything is chosen, as the face that a fresh start must bring back at the end.
  const std::vector<Rgba> bare = face();
  player.doWholeMakeover();
  player.pickTool(Hair);
  player.slideHue(0.4f);
  const std::vector<Rgba> madeUp = face();
  player.goHome();
  ASSERT_TRUE(game.scene<LevelScreen>());

  game.open(Destination::Studio);
  EXPECT_TRUE(face() == madeUp);
  EXPECT_TRUE(wobbles("Makeup_Hair_Thumb_2.png"));
  player.pickTool(Lipstick);
  // The lipstick comes back looking like number 1 although the kept colour is item 2, so the paint
  // itself is checked below.
  EXPECT_TRUE(game.shows("Makeup_lipstick_Used_1.png"));
  // Clears the kept lips, since otherwise the check after the stroke would pass even if nothing
  // had been painted.
  game.scene<DrawMakeover>()->Clear_Lips();
  player.paint(Lipstick);
  EXPECT_TRUE(wears(kLips, kLips.look)) << "the kept colour paints without a new choice";

  // Passing through the title drops the kept look; going back to the level screen, as above, does
  // not.
  game.open(Destination::Title);
  game.open(Destination::Studio);
  EXPECT_TRUE(face() == bare);
}

TEST_F(StudioTest, TheBackKeyLeavesAtOnceAndKeepsNeitherStyleNorPaint) {
  player.choose(Hair, 2);
  player.slideHue(1);
  player.apply(Lipstick, 2);
  game.press(kToolRest);
  game.back();
  EXPECT_THAT(game.speaker.playing, IsEmpty());
  game.lift();
  game.wait(1.1s);
  ASSERT_TRUE(game.scene<LevelScreen>());
  // Leaving by the back key writes no picture of the lips, which is why they are bare on the next
  // visit even though the chosen item is still 2.
  EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / kLips.exported));

  game.open(Destination::Studio);
  EXPECT_EQ(hueOf(kOwnHair), 6.5f);
  EXPECT_EQ(state.Selected_Lipstick, 2);
  EXPECT_TRUE(isBare(Lips_Buffer));
}

TEST_F(StudioTest, AToolHeldAsTheBackKeyLeavesIsPutDownWhereItIsWithoutASound) {
  player.choose(Lipstick, 2);
  game.press(kToolRest);
  game.stroke({{400, 600}});
  game.wait(0.6s);
  const Sprite& lipstick = game.sprite(kLips.sprite);
  const Vec2 held = lipstick.position();
  game.backAndLift();
  EXPECT_THAT(game.speaker.started, IsEmpty());
  EXPECT_TRUE(lipstick.idle());
  // An ordinary lift would send the lipstick back to its rest and bring the controls in again.
  // Once the studio is being left, neither may start.
  EXPECT_THAT(lipstick.position(), IsAt(held.x, held.y));
  EXPECT_TRUE(game.scene<BottomBar>()->idle());
  EXPECT_FALSE(game.shows("Makeup_Panel_lipstick.png"));
  EXPECT_FALSE(game.shows("menu.png"));
  game.wait(0.7s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(StudioTest, HerEyesKeepTheirGazeAsTheBackKeyLeaves) {
  game.wait(1.1s);
  game.press({400, 700});
  game.move({0, 0});
  const Sprite& lens = game.sprite(kOwnLens);
  game.backAndLift();
  // The same lift would normally send the lens home to (379, 604), but while the studio is being
  // left it stays where the finger drew it.
  EXPECT_THAT(lens.position(), IsAt(379 - 2.652, 604 - 6.545));
  game.wait(0.7s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(StudioTest, ALayerThatCannotBeExportedIsLoggedAndItsOlderPictureIsNotWorn) {
  player.doWholeMakeover();
  player.goHome();
  game.open(Destination::Studio);
  // A different colour from the exported one, so the picture on disk no longer matches her lips.
  player.apply(Lipstick, 1);

  const std::filesystem::path file = game.dataFolder() / kLips.exported;
  const std::filesystem::path older = game.dataFolder() / "older.png";
  std::filesystem::rename(file, older);
  // A folder under the picture's name makes writing that file fail, while the other layers can
  // still be exported.
  std::filesystem::create_directory(file);
  player.goHome();
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(kLips.exported)));
  // The folder has to go first, because a file cannot be renamed onto a directory.
  std::filesystem::remove(file);
  std::filesystem::rename(older, file);

  // The older picture is back and readable, so only the memory of the failed export can keep it
  // from being worn. The eye shadow shows that the other layers are unaffected.
  for (const Destination later : {Destination::DressUp, Destination::Photo}) {
    game.open(later);
    EXPECT_FALSE(game.shows(kLips.exported));
    EXPECT_TRUE(game.shows(kShadow.exported));
  }
}

}  // namespace

}  // namespace glimmer

/*
 * Plays the necklace screen by touch and key, and judges it by what is on view, heard and saved.
 * The fixture opens the screen, the player object carries out whole moves such as dropping a
 * stone, and the helpers read the outcome back from the sprites' picture names and positions.
 * Waits are part of many tests, since the screen ignores touches for a while after some moves.
 */
#include "GameTest.h"
#include "accessories/PendleView.h"
#include "common/SavedDesigns.h"
#include "harness/FileSizeLimit.h"
#include "harness/NecklacePlayer.h"
#include "platform/scene/RenderTexture.h"
#include "shell/LevelScreen.h"

namespace glimmer {

namespace {

using enum NecklaceTool;
using Names = std::vector<std::string>;

constexpr auto& kLeft = NecklacePlayer::kLeftSlots;
constexpr auto& kRight = NecklacePlayer::kRightSlots;
constexpr Vec2 kLeftSide = NecklacePlayer::kLeftSide;
constexpr Vec2 kRightSide = NecklacePlayer::kRightSide;
constexpr Vec2 kOffTheChain = NecklacePlayer::kOffTheChain;
constexpr auto onScreen = NecklacePlayer::onScreen;
constexpr const char* kFirstDesign = "DP_Necklesh_thumb_2.png";

class NecklaceTest : public GameTest {
 protected:
  NecklaceTest() { game.open(Destination::NecklaceDesign); }

  /// What the player sees in each slot of a side: its picture, then its gem's, without ".png".
  Names seenAt(const Vec2 (&side)[3]) const {
    // The result has one text for each place of the side, in the side's order, whatever order the
    // slots are found in. A slot matches by its exact position, so those of the other side drop
    // out. Stone 6 with gem 3 reads "Use3tool6 popupthumb3", and a slot with nothing showing reads
    // "".
    Names seen(3);
    for (NecklaceSlot* slot : game.nodes<NecklaceSlot>()) {
      const auto place = std::ranges::find(side, slot->position());
      if (place == std::end(side)) continue;
      std::string& text = seen[place - side];
      slot->forEachNode([&](Node& node) {
        const std::filesystem::path picture = dynamic_cast<Sprite&>(node).picture();
        if (node.showing()) text += (text.empty() ? "" : " ") + picture.stem().string();
      });
    }
    return seen;
  }

  std::vector<int> itemsOnView(NecklaceTool tool) const {
    std::vector<int> items;
    // Stones, the largest tool, has 20 items. For a smaller tool the higher numbers find nothing
    // on view.
    for (int item = 1; item <= 20; ++item) {
      if (game.shows(thumbPicture(tool, item))) items.push_back(item);
    }
    return items;
  }

  bool popupShows() const { return game.shows("pendal_Right.png"); }
  Vec2 placeOf(NecklaceTool tool, int item) const { return game.sprite(thumbPicture(tool, item)).position(); }

  void tapAndWait(const std::string& picture) {
    game.tapOn(picture);
    game.wait(0.5s);
  }

  void tapWithSecondFinger(const std::string& picture) {
    // Finger 1 taps while finger 0 may still be down in the middle of a drag.
    game.press(Game::centreOf(game.sprite(picture)), 1);
    game.lift(1);
  }

  Image saveAndRead() {
    player.save();
    return game.savedPicture(kFirstDesign);
  }

  // This is built before the constructor's body opens the screen, so its own construction cannot
  // count on a necklace scene.
  NecklacePlayer player{game};
};

TEST_F(NecklaceTest, OpensOnTheChainsWithABareBustAndNothingToSave) {
  EXPECT_TRUE(game.called("sendScreen Glimmerlane : PendleView"));
  EXPECT_EQ(game.timesHeard("its time to design the ornaments.mp3"), 1);
  EXPECT_THAT(itemsOnView(Chains), ElementsAre(1, 2, 3, 4));
  for (const char* hidden : {"Use1tool1.png", "Use2tool1.png", "Use4tool1.png", "Down_Button.png", "PopUp_Bg.png"}) {
    EXPECT_FALSE(game.shows(hidden)) << hidden;
  }

  player.pickPendant(2);
  game.tap(onScreen({627.6f, 1065}));
  EXPECT_TRUE(game.scene<PendleView>());
}

TEST_F(NecklaceTest, EachToolPagesThroughItsItemsAndBack) {
  for (const NecklaceTool tool : kNecklaceTools) {
    SCOPED_TRACE(static_cast<int>(tool));
    const int count = tool == Stones ? 20 : 10;
    // A page holds four items, and the last one what is left: with 10 items, the page from 9 shows
    // 9 and 10. An arrow with nowhere to go is dimmed to an opacity of 155.
    const auto expectPage = [&](int first) {
      std::vector<int> items;
      for (int item = first; item < first + 4 && item <= count; ++item) items.push_back(item);
      EXPECT_EQ(itemsOnView(tool), items);
      EXPECT_EQ(game.spritesInView("Down_Button.png").size(), tool == Chains ? 0 : items.size());
      EXPECT_EQ(game.sprite("Makeup_pre.png").opacity(), first == 1 ? 155 : 255);
      EXPECT_EQ(game.sprite("Makeup_next.png").opacity(), items.back() == count ? 155 : 255);
    };
    player.chooseTool(tool);
    tapAndWait("Makeup_pre.png");
    int first = 1;
    // With 10 items, first runs through 1, 5 and 9 and ends at 13. The last tap on the next arrow
    // came on the last page and must change nothing, so the page from 13 - 4 = 9 is still there.
    // One step back then shows the page from 13 - 8 = 5.
    for (; first <= count; first += 4) {
      expectPage(first);
      tapAndWait("Makeup_next.png");
    }
    expectPage(first - 4);
    tapAndWait("Makeup_pre.png");
    expectPage(first - 8);
  }
  EXPECT_THAT(itemsOnView(Stones), IsEmpty());
}

TEST_F(NecklaceTest, EachToolSpeaksOnceAndTheArrowsWaitForIt) {
  const struct {
    const char* button;
    const char* voice;
    bool cutsOffTheTap;
  } tools[]{{"view4menu1.png", "choose your favourite chain.mp3", true},
            {"view4menu2.png", "pick a nice pendant.mp3", true},
            {"view4menu3.png", "lets add some beats and decorate it.mp3", false},
            {"view4menu4.png", "add some more decorative items.mp3", true}};
  for (const auto& [button, voice, cutsOffTheTap] : tools) {
    game.forget();
    game.tapOn(button);
    // This tap comes while the tool's voice is speaking, so it must start no sound of its own.
    // After the wait the same arrow is heard, and the second tap on the tool does not bring its
    // voice back.
    game.tapOn("Makeup_next.png");
    EXPECT_THAT(game.speaker.started, ElementsAre("main panel tap.mp3", "Tap Button.mp3", voice));
    EXPECT_EQ(game.playing("Tap Button.mp3"), !cutsOffTheTap) << voice;
    game.wait(2.4s);
    game.tapOn(button);
    tapAndWait("Makeup_next.png");
    EXPECT_EQ(game.timesHeard(voice), 1);
    EXPECT_TRUE(game.heard("arrow tap.mp3")) << voice;
  }
}

TEST_F(NecklaceTest, APickReplacesTheChainWithASparkleSometimesPraiseAndOnePulseOfDone) {
  player.pickChain(6);
  player.pickChain(7);
  EXPECT_TRUE(game.shows("Use1tool7.png"));
  EXPECT_FALSE(game.shows("Use1tool6.png"));
  EXPECT_TRUE(game.sprite("Thumb1tool6.png").idle());
  EXPECT_FALSE(game.sprite("Thumb1tool7.png").idle());
  EXPECT_EQ(game.timesHeard("Sparkle 4.mp3"), 2);
  EXPECT_EQ(game.timesHeard("particle 1.mp3"), 2);

  const Names praise{"i love this one.mp3", "beautiful.mp3", "perfect.mp3", "awesome.mp3", "so different.mp3"};
  int praised = 0;
  for (int pick = 0; pick < 100; ++pick) {
    game.tapOn("Thumb1tool7.png");
    // Counted right after every tap. A line left playing from an earlier pick would be counted
    // again and push the total above half.
    const auto speaking = std::ranges::count_if(praise, [&](const std::string& line) { return game.playing(line); });
    EXPECT_LE(speaking, 1);
    praised += static_cast<int>(speaking);
  }
  // For 100 even chances the standard deviation is 5, so 35 to 65 allows three of them either way.
  EXPECT_NEAR(praised, 50, 15);
  EXPECT_EQ(game.sprite("done.png").actionCount(), 1);
}

TEST_F(NecklaceTest, AStoneGoesToTheFingersSideAndItsThumbnailToItsOwnColumn) {
  // This point is beside the chain, so no popup opens and the thumbnail goes home. Item 7 is the
  // third of the page from 5 to 8, which puts it at x 447; item 8, the fourth, belongs 150 further
  // on at 597.
  player.drop(Stones, 7, {300, 466.5f});
  EXPECT_FALSE(popupShows());
  EXPECT_THAT(placeOf(Stones, 7), IsAt(447, -65));

  // The border between the sides lies between x 394, which goes left, and 394.5, which goes right.
  player.addStone(6, 3, {394, 468});
  // The foot of a stone's thumbnail reaches below its frame.
  game.drag(onScreen({597, -125}), {onScreen({394.5f, 468})});
  game.wait(0.3s);
  EXPECT_THAT(placeOf(Stones, 8), IsAt(597, -65));
  EXPECT_THAT(seenAt(kLeft), ElementsAre("Use3tool6 popupthumb3", "", ""));
  EXPECT_THAT(seenAt(kRight), ElementsAre("Use3tool8", "", ""));
}

TEST_F(NecklaceTest, StonesFillOnlyFreeSlotsButADecorationReplacesAnything) {
  player.addDecoration(2, kRight[0]);
  player.addStone(1, 5, kRightSide);
  player.addStone(2, 26, kRightSide);
  // The decoration and two stones have filled all three slots, so this stone finds no place and no
  // popup opens.
  player.drop(Stones, 3, kRightSide);
  EXPECT_FALSE(popupShows());
  EXPECT_THAT(seenAt(kRight), ElementsAre("Use4tool2", "Use3tool1 popupthumb5", "Use3tool2 popupthumb26"));

  player.addDecoration(10, kRight[2]);
  EXPECT_THAT(seenAt(kRight), ElementsAre("Use4tool2", "Use3tool1 popupthumb5", "Use4tool10"));
  EXPECT_THAT(placeOf(Decorations, 10), IsAt(297, -45));
}

TEST_F(NecklaceTest, ADecorationThatMissesGoesHomeAndLocksTouchesForASecond) {
  game.drag(player.find(Decorations, 3), {onScreen({390, 700})});
  // The first tap, 0.9 s after the miss, must be ignored: had it opened the chains, the
  // decorations would be gone. The same tap 0.1 s later does open them.
  game.wait(0.9s);
  game.tapOn("view4menu1.png");
  EXPECT_THAT(placeOf(Decorations, 3), IsAt(447, -45));
  EXPECT_THAT(seenAt(kLeft), ElementsAre("", "", ""));
  game.wait(0.1s);
  game.tapOn("view4menu1.png");
  EXPECT_THAT(itemsOnView(Decorations), IsEmpty());
}

TEST_F(NecklaceTest, ThePopupShowsTheNewStoneShieldsTheSceneAndStartsAfreshEachTime) {
  player.pickChain(4);
  player.drop(Stones, 2, kLeftSide);
  EXPECT_TRUE(game.shows("popupchainuse4.png"));
  EXPECT_TRUE(game.shows("UseStone2.png"));
  for (const char* behind : {"done.png", "menu.png", "view4menu1.png", "Makeup_next.png"}) game.tapOn(behind);
  ASSERT_TRUE(game.scene<PendleView>());
  EXPECT_FALSE(director().changingScene());
  EXPECT_THAT(itemsOnView(Stones), ElementsAre(1, 2, 3, 4));

  // The second gem replaces the first. Gem 25 is on the last page, which is why the next arrow is
  // dim.
  player.pickGem(1);
  player.pickGem(25);
  EXPECT_EQ(game.spritesInView("popupUsethumb25.png").size(), 1u);
  EXPECT_EQ(game.sprite("popup_Next_Button.png").opacity(), 155);
  player.closePopup();
  EXPECT_FALSE(popupShows());

  // The popup is back on its first page without a gem, although the stone before it keeps its gem
  // 25 in the slot.
  player.drop(Stones, 3, kLeftSide);
  EXPECT_FALSE(game.shows("popupUsethumb25.png"));
  EXPECT_TRUE(game.shows("popupthumb4.png"));
  EXPECT_EQ(game.sprite("popup_Next_Button.png").opacity(), 255);
  EXPECT_EQ(game.sprite("popup_Back_Button.png").opacity(), 155);
  EXPECT_THAT(seenAt(kLeft), ElementsAre("Use3tool2 popupthumb25", "Use3tool3", ""));
}

TEST_F(NecklaceTest, APopupReopenedWhileItShrinksStaysOpenWithoutTheLastGem) {
  player.drop(Stones, 1, kLeftSide);
  game.tapOn("popupthumb2.png");
  game.back();
  // The stone lands while the popup is still shrinking from the back key. The wait then outlasts
  // that closing, whose end must not hide the popup that has opened again.
  game.drag(player.find(Stones, 4), {onScreen(kRightSide)}, 1000);
  game.wait(1s);
  EXPECT_TRUE(popupShows());
  EXPECT_FALSE(game.shows("popupUsethumb2.png"));
}

TEST_F(NecklaceTest, TakingAnItemOffSlidesTheOthersDown) {
  player.addStone(1, 5, kLeftSide);
  player.addDecoration(2, kLeft[1]);
  player.drop(Stones, 3, kLeftSide);
  player.closePopup();

  // The left side holds stone 1, decoration 2 and stone 3. Without the first, the others move down
  // a slot and the third is free for stone 4. When stone 3 goes too, stone 4 moves down and takes
  // its gem 9 along.
  player.dragSlot(kLeft[0], kOffTheChain);
  EXPECT_THAT(seenAt(kLeft), ElementsAre("Use4tool2", "Use3tool3", ""));
  player.addStone(4, 9, kLeftSide);
  player.dragSlot(kLeft[1], kOffTheChain);
  EXPECT_THAT(seenAt(kLeft), ElementsAre("Use4tool2", "Use3tool4 popupthumb9", ""));

  // The slots of this side have never held anything, and ask for no picture.
  player.dragSlot(kRight[0], kOffTheChain);
  EXPECT_THAT(seenAt(kRight), ElementsAre("", "", ""));
}

TEST_F(NecklaceTest, EachSideHasItsOwnBoundsForTakingOff) {
  const struct {
    Vec2 release;
    bool leftStays;
    bool rightStays;
  } cases[]{{{664, 700}, true, true},  {{664.5f, 700}, false, false}, {{143, 700}, true, false},
            {{11, 700}, false, false}, {{400, 399}, false, true},     {{400, 267}, false, false},
            {{400, 1051}, true, true}, {{400, 1053}, false, false}};
  // An item released within its side's bounds returns to its slot; outside them it comes off. Both
  // sides end between 664 and 664.5 in x and between 1051 and 1053 in y. At the low ends they
  // differ: x 143 is inside for the left side only, and y 399 for the right side only.
  for (const auto& [release, leftStays, rightStays] : cases) {
    for (const Vec2 slot : {kLeft[0], kRight[0]}) {
      // A decoration replaces whatever is in the slot, so an item that stayed in the case before
      // does no harm.
      player.addDecoration(1, slot);
      player.dragSlot(slot, release);
    }
    EXPECT_EQ(seenAt(kLeft)[0], leftStays ? "Use4tool1" : "") << testing::PrintToString(release);
    EXPECT_EQ(seenAt(kRight)[0], rightStays ? "Use4tool1" : "") << testing::PrintToString(release);
  }
}

TEST_F(NecklaceTest, ASecondFingerNeitherStartsNorMovesNorEndsADrag) {
  game.press(player.find(Stones, 1));
  game.stroke({onScreen(kLeftSide)});
  game.press(player.find(Stones, 2), 1);
  game.stroke({onScreen(kRightSide)}, 20, 1);
  game.lift(1);
  EXPECT_THAT(game.sprite("UseStone1.png").position(), IsAt(kLeftSide.x, kLeftSide.y));
  // Stones that were dragged and sent home in other tests end at y -65. This one was never picked
  // up and still stands at -64.
  EXPECT_THAT(placeOf(Stones, 2), IsAt(297, -64));

  game.lift();
  EXPECT_THAT(seenAt(kLeft), ElementsAre("Use3tool1", "", ""));
  EXPECT_THAT(seenAt(kRight), ElementsAre("", "", ""));
}

TEST_F(NecklaceTest, ADragWhoseReleaseIsLostToALockIsCancelled) {
  const auto dragAndLoseTheRelease = [&](Vec2 from, Vec2 to) {
    game.press(from);
    game.stroke({onScreen(to)});
    // Turning the page locks touches, so the first finger's lift right after it goes unnoticed.
    // The drag must then end as if it had not begun: nothing is taken off or put on. The tap on
    // the other arrow afterwards returns to the page of the dragged item.
    tapWithSecondFinger("Makeup_next.png");
    game.lift();
    game.wait(0.5s);
    tapAndWait("Makeup_pre.png");
  };
  player.addDecoration(1, kLeft[0]);
  dragAndLoseTheRelease(onScreen(kLeft[0]), kOffTheChain);
  dragAndLoseTheRelease(player.find(Decorations, 2), kLeft[1]);
  EXPECT_THAT(placeOf(Decorations, 2), IsAt(297, -45));
  dragAndLoseTheRelease(player.find(Stones, 3), kLeftSide);
  EXPECT_THAT(placeOf(Stones, 3), IsAt(447, -65));

  player.drop(Stones, 4, kLeftSide);
  // Only the first decoration and stone 4 are there. Had one of the cancelled drags counted, the
  // first slot would have changed or the second would be taken.
  EXPECT_THAT(seenAt(kLeft), ElementsAre("Use4tool1", "Use3tool4", ""));
}

TEST_F(NecklaceTest, TheBackKeyWaitsTwoSecondsAndClosesThePopupBeforeItLeaves) {
  game.back();
  EXPECT_FALSE(director().changingScene());
  player.drop(Stones, 1, kLeftSide);
  game.key(Key::Menu);
  game.back();
  game.wait(0.2s);
  EXPECT_FALSE(popupShows());
  EXPECT_FALSE(director().changingScene());
  game.back();
  game.wait(1s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(NecklaceTest, AStoneDraggedAsTheBackKeyLeavesStaysWhereItIs) {
  game.wait(2s);
  game.press(player.find(Stones, 1));
  game.stroke({onScreen(kLeftSide)});
  // The reference is good only while this scene lives, so the stone is looked at before the wait
  // that brings the next scene.
  const Sprite& stone = game.sprite("UseStone1.png");
  game.backAndLift();
  EXPECT_THAT(game.speaker.started, IsEmpty());
  EXPECT_TRUE(stone.idle());
  EXPECT_THAT(stone.position(), IsAt(kLeftSide.x, kLeftSide.y));
  game.wait(0.7s);
  EXPECT_TRUE(game.scene<LevelScreen>());
}

TEST_F(NecklaceTest, TheHomeButtonLeavesWithoutSaving) {
  player.pickChain(1);
  game.tapOn("menu.png");
  game.wait(1s);
  EXPECT_TRUE(game.scene<LevelScreen>());
  EXPECT_THAT(SavedDesigns::necklaces.list(), IsEmpty());
}

TEST_F(NecklaceTest, ASaveKeepsTheNecklaceAloneAndUnsqueezedAndGoesStraightToTheHub) {
  player.pickChain(5);
  player.addStone(1, 4, kRightSide);
  const Image saved = saveAndRead();
  EXPECT_TRUE(game.scene<LevelScreen>());
  EXPECT_EQ(state.NecklesNo, 2);

  // The picture is built by hand from the chain, the turned stone and its gem, and must match in
  // every pixel. A background, a button or a squeezed size in the saved file would break the
  // match.
  Node expected;
  createSprite(expected, "Use1tool5.png", {394, 614});
  Sprite& stone = createSprite(expected, "Use3tool1.png", kRight[0]);
  stone.setRotation(-40);
  createSprite(stone, "popupthumb4.png", {40, 50}).setScale(0.3f);
  EXPECT_TRUE(saved == renderToImage({&expected}));
}

TEST_F(NecklaceTest, AnItemThatAnotherFingerHoldsIsSavedInItsPlace) {
  player.pickChain(1);
  player.addDecoration(3, kLeft[0]);
  game.press(onScreen(kLeft[0]));
  game.stroke({onScreen({390, 700})});
  // Finger 0 still holds the decoration at (390, 700) when finger 1 taps Done. The picture must
  // show it in its slot and leave that point transparent.
  tapWithSecondFinger("done.png");
  const Image saved = game.savedPicture(kFirstDesign);
  EXPECT_EQ(pixelAt(saved, kLeft[0]).a, 255);
  EXPECT_EQ(pixelAt(saved, {390, 700}).a, 0);
}

TEST_F(NecklaceTest, AfterAFailedSaveTheDesignIsIntactAndDoneWorksAgain) {
  player.design();
  {
    // While this object lives no file can grow, and ignoring the signal turns that into a failed
    // write instead of the end of the process. The braces lift the limit before the second save.
    const FileSizeLimit fullDisk(0, SIG_IGN);
    player.save();
    game.wait(1s);
  }
  // Taking the errors also removes them; any left over would fail the test in TearDown.
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(kFirstDesign)));
  ASSERT_TRUE(game.scene<PendleView>());
  EXPECT_THAT(SavedDesigns::necklaces.list(), IsEmpty());

  const Image saved = saveAndRead();
  for (const Vec2 slot : {kLeft[0], kLeft[2], kRight[1]}) EXPECT_EQ(pixelAt(saved, slot).a, 255);
}

}  // namespace

}  // namespace glimmer

/*
 * Runs the whole game on a data folder that refuses, loses or garbles what is written, and checks
 * that play goes on and what gets reported. The fixture launches the game once, so a test starts
 * with a running game; each test then spoils the folder and launches again, which makes the game
 * start from what the folder holds. Wearing a saved design as far as the photo scene proves it
 * still usable.
 */
#include "GameTest.h"
#include "common/SavedDesigns.h"
#include "harness/DressUpPlayer.h"
#include "harness/FileSizeLimit.h"
#include "harness/PhotoPlayer.h"
#include "harness/PlayThrough.h"
#include "harness/StudioPlayer.h"

namespace glimmer {

namespace {

using testing::AllOf;
using testing::AnyOf;

constexpr int kFirstDesign = PlayThrough::kDesign;
constexpr int kSecondDesign = kFirstDesign + 1;

/// The whole game on a writable folder that lets it down.
class BadStorageTest : public GameTest {
 protected:
  BadStorageTest() { game.launch(); }

  // Keyed by file name with the whole bytes as value, so comparing two of these also catches a
  // file added or lost.
  std::map<std::string, std::string> folderContents() const {
    std::map<std::string, std::string> contents;
    for (const std::string& name : namesIn(game.dataFolder())) contents[name] = *readFile(game.dataFolder() / name);
    return contents;
  }

  void enterDressUp() {
    way.goTo(Destination::DressUp);
    dresser.waitForStart();
  }

  // Both are picked by the same number, so a necklace and a pair of shoes must be saved under it.
  // The checks run in the photo scene.
  void wearDesigns(int design) {
    enterDressUp();
    dresser.pick(Category::Necklace, design);
    dresser.pick(Category::Shoes, design);
    dresser.goToPhoto();
    EXPECT_TRUE(game.shows(SavedDesigns::necklaces.pictureName(design)));
    EXPECT_TRUE(game.shows(SavedDesigns::shoes.pictureName(design, SavedDesigns::Part::OverFeet)));
  }

  Wayfinder way{game};
  PlayThrough player{game};
  DressUpPlayer dresser{game};
};

TEST_F(BadStorageTest, OnAFullDiskEverySaveSaysSoAndEarlierDesignsCanStillBeWorn) {
  player.makeDesigns();
  const auto before = folderContents();
  {
    // The limit comes before the launch so that saving the settings fails as well. Ignoring the
    // signal turns an oversized write into an error return; its default action would end the test
    // program. The block's end restores the old limit.
    const FileSizeLimit fullDisk(0, SIG_IGN);
    game.launch();
    player.makeDesigns();
    way.goTo(Destination::Studio);
    StudioPlayer(game).apply(StudioTool::Lipstick, 1);
    StudioPlayer(game).goToDressUp();
    wearDesigns(kFirstDesign);
    PhotoPlayer(game).takePhoto();
  }

  const std::vector<std::string> errors = game.takeErrors();
  // Each passes on an empty list too; the loop below is what proves that errors were logged at
  // all.
  EXPECT_THAT(errors, testing::Each(HasSubstr("cannot write")));
  for (const char* file : {"settings.json", "DP_Necklesh_thumb_3", "DP_Shoes_thumb_3", "Photo_Lips", "Image_Save"}) {
    EXPECT_THAT(errors, Contains(HasSubstr(file)));
  }
  // Compared inside EXPECT_TRUE, so a failure does not print the bytes of whole pictures.
  EXPECT_TRUE(folderContents() == before);
}

// Not even the new-design tiles are there, so two of the wardrobe's panels are empty.
TEST_F(BadStorageTest, AFolderThatCouldNeverBeWrittenToStopsNoScene) {
  std::filesystem::remove_all(game.dataFolder());
  // With a plain file at this path, no file below it can be opened or created, whatever the
  // permissions.
  ASSERT_TRUE(writeFile(game.dataFolder(), "a file in the folder's place"));
  game.launch();
  player.makeDesigns();
  enterDressUp();
  for (const Category category : {Category::Necklace, Category::Shoes}) {
    dresser.open(category);
    dresser.nextPage();
    game.tap({715, 660});
  }
  dresser.pick(Category::Dress, 1);
  dresser.goToPhoto();

  EXPECT_TRUE(game.shows("DS_Dress1.png"));
  EXPECT_THAT(game.takeErrors(), testing::Each(HasSubstr(game.dataFolder().string())));
}

// As a kill right after the first picture of a pair of shoes leaves it: the picture and a draft of the next.
TEST_F(BadStorageTest, ASaveCutShortAfterItsFirstPictureLeavesNothingBehindAndNothingToReport) {
  namespace fs = std::filesystem;
  using enum SavedDesigns::Part;
  const SavedDesigns& shoes = SavedDesigns::shoes;
  player.makeDesigns();
  const fs::path folder = game.dataFolder();
  fs::copy_file(folder / shoes.pictureName(kFirstDesign), folder / shoes.pictureName(kSecondDesign));
  const std::string draft = shoes.pictureName(kSecondDesign, BehindFeet) + ".4242-7.part";
  ASSERT_TRUE(writeFile(folder / draft, "the first half of a picture"));

  game.launch();
  enterDressUp();
  player.makeDesigns();
  wearDesigns(kSecondDesign);
  EXPECT_FALSE(fs::exists(folder / draft));
  // The new shoes must take the second number: had the lone picture counted as a design, they
  // would have been saved one higher.
  EXPECT_FALSE(fs::exists(folder / shoes.pictureName(kSecondDesign + 1)));
}

TEST_F(BadStorageTest, AFolderThatCannotBeLockedIsNamedAndPlays) {
  std::filesystem::remove(game.dataFolder() / FolderLock::kFileName);
  std::filesystem::create_directory(game.dataFolder() / FolderLock::kFileName);
  game.launch();
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("cannot lock")));
  player.makeDesigns();
  wearDesigns(kFirstDesign);
}

// A damaged picture cannot pass for no picture, nor damaged settings for a design that never finished: each is
// damaged on its own.
TEST_F(BadStorageTest, DamageToTheSettingsOrToOneDesignIsNamedAndCostsNoOtherDesign) {
  // Each changes the bytes in place. Of 100 bytes, halving keeps the first 50, and garbling
  // overwrites bytes 50 to 65 with 0xff and leaves the length at 100.
  const std::pair<const char*, void (*)(std::string&)> kDamages[]{
      {"emptied", [](std::string& bytes) { bytes.clear(); }},
      {"cut in half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"garbled", [](std::string& bytes) { bytes.replace(bytes.size() / 2, 16, 16, '\xff'); }},
  };
  player.makeDesigns();
  player.makeDesigns();
  const auto sound = folderContents();
  const std::vector<std::vector<std::string>> victimsOfEachRun{
      {"settings.json"},
      {SavedDesigns::necklaces.pictureName(kSecondDesign), SavedDesigns::shoes.pictureName(kSecondDesign)}};

  for (const auto& [name, damage] : kDamages) {
    SCOPED_TRACE(name);
    for (const std::vector<std::string>& victims : victimsOfEachRun) {
      for (const std::string& victim : victims) {
        std::string bytes = sound.at(victim);
        damage(bytes);
        ASSERT_TRUE(writeFile(game.dataFolder() / victim, bytes));
      }
      game.launch();
      wearDesigns(kFirstDesign);

      // An empty picture is none: the dress-up names the design as one that lacks a picture.
      const std::vector<std::string> errors = game.takeErrors();
      for (const std::string& victim : victims) {
        EXPECT_THAT(errors,
                    Contains(AllOf(HasSubstr(victim), AnyOf(HasSubstr("is damaged"), HasSubstr("lack a picture")))));
      }
      // Mended before the next run, or the settings and the second design would be damaged
      // together.
      for (const std::string& victim : victims) ASSERT_TRUE(writeFile(game.dataFolder() / victim, sound.at(victim)));
    }
  }
}

}  // namespace

}  // namespace glimmer

#include "GameTest.h"
#include "common/SavedDesigns.h"
#include "harness/DressUpPlayer.h"
#include "harness/FileSizeLimit.h"
#include "harness/PhotoPlayer.h"
#include "harness/PlayThrough.h"
#include "harness/StudioPlayer.h"

namespace glimmer {

namespace {

constexpr int kFirstDesign = PlayThrough::kDesign;
constexpr int kSecondDesign = kFirstDesign + 1;

/// The whole game on a writable folder that lets it down.
class BadStorageTest : public GameTest {
 protected:
  BadStorageTest() { game.launch(); }

  std::map<std::string, std::string> folderContents() const {
    std::map<std::string, std::string> contents;
    for (const std::string& name : namesIn(game.dataFolder())) contents[name] = *readFile(game.dataFolder() / name);
    return contents;
  }

  void enterDressUp() {
    way.goTo(Destination::DressUp);
    dresser.waitForStart();
  }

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
  EXPECT_THAT(errors, testing::Each(HasSubstr("cannot write")));
  for (const char* file : {"settings.json", "DP_Necklesh_thumb_3", "DP_Shoes_thumb_3", "Photo_Lips", "Image_Save"}) {
    EXPECT_THAT(errors, Contains(HasSubstr(file)));
  }
  EXPECT_TRUE(folderContents() == before);
}

// Not even the new-design tiles are there, so two of the wardrobe's panels are empty.
TEST_F(BadStorageTest, AFolderThatCouldNeverBeWrittenToStopsNoScene) {
  std::filesystem::remove_all(game.dataFolder());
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

TEST_F(BadStorageTest, DamageToTheSettingsAndToOneDesignIsNamedAndCostsNoOtherDesign) {
  const std::pair<const char*, void (*)(std::string&)> kDamages[]{
      {"emptied", [](std::string& bytes) { bytes.clear(); }},
      {"cut in half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"garbled", [](std::string& bytes) { bytes.replace(bytes.size() / 2, 16, 16, '\xff'); }},
  };
  player.makeDesigns();
  player.makeDesigns();
  const auto sound = folderContents();
  const std::string victims[]{"settings.json", SavedDesigns::necklaces.pictureName(kSecondDesign),
                              SavedDesigns::shoes.pictureName(kSecondDesign)};

  for (const auto& [name, damage] : kDamages) {
    SCOPED_TRACE(name);
    for (const std::string& victim : victims) {
      std::string bytes = sound.at(victim);
      damage(bytes);
      ASSERT_TRUE(writeFile(game.dataFolder() / victim, bytes));
    }
    game.launch();
    wearDesigns(kFirstDesign);

    const std::vector<std::string> errors = game.takeErrors();
    for (const std::string& victim : victims) EXPECT_THAT(errors, Contains(HasSubstr(victim + " is damaged")));
  }
}

}  // namespace

}  // namespace glimmer

#include "common/SavedDesigns.h"

#include <limits>
#include <random>

#include "GameTest.h"
#include "harness/FileSizeLimit.h"
#include "platform/core/Log.h"
#include "platform/graphics/Png.h"

namespace glimmer {

namespace {

namespace fs = std::filesystem;
using Part = SavedDesigns::Part;
using testing::UnorderedElementsAreArray;

struct DesignKind {
  const char* name;
  const SavedDesigns* designs;
  int partCount;
  const char* counterKey;
  const char* anySavedKey;
  bool GameState::*anySaved;
};

void PrintTo(const DesignKind& kind, std::ostream* out) { *out << kind.name; }

/// Each file of a save is larger than the one before it, and the settings file is the largest, so that a limit on
/// the size of files stops a save at any chosen step.
class SavedDesignsTest : public testing::TestWithParam<DesignKind> {
 protected:
  static constexpr int kBytesPerStep = 4096;
  static rlim_t limitThatStops(int step) { return step * kBytesPerStep + kBytesPerStep / 2; }

  SavedDesignsTest() {
    setLogSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    restart();
    settings().store({{"padding", std::string((kind.partCount + 1) * kBytesPerStep, 'x')}});
  }
  ~SavedDesignsTest() override { setLogSink(standardErrorLog(false)); }

  void restart() {
    state = {};
    settings_.reset();
    settings_.emplace(settingsFile);
    SavedDesigns::setUpOnFirstRun();
    designs.load();
  }

  /// Noise does not compress, so a picture's file is as large as its pixels. The first pixel tells the seed.
  std::vector<Image> design(unsigned seed) const {
    std::mt19937 noise(seed);
    const auto byte = [&] { return static_cast<std::uint8_t>(noise()); };
    std::vector<Image> parts;
    for (int part = 1; part <= kind.partCount; ++part) {
      Image& picture = parts.emplace_back(PixelSize(kBytesPerStep / sizeof(Rgba), part));
      for (Rgba& pixel : picture.pixels()) pixel = {byte(), byte(), byte(), 255};
    }
    parts.front().at(0, 0).r = static_cast<std::uint8_t>(seed);
    return parts;
  }

  void save(std::initializer_list<unsigned> seeds) const {
    for (const unsigned seed : seeds) ASSERT_TRUE(designs.save(design(seed)));
  }

  /// The seeds of the listed designs, whose pictures must all be as they were saved.
  std::vector<unsigned> listedSeeds() const {
    std::vector<unsigned> seeds;
    for (const int number : designs.list()) {
      std::vector<Image> parts;
      for (int part = 0; part < kind.partCount; ++part) {
        parts.push_back(loadPng(designs.picturePath(number, Part(part))).value());
      }
      seeds.push_back(parts.front().at(0, 0).r);
      EXPECT_TRUE(parts == design(seeds.back())) << "design " << number;
    }
    return seeds;
  }

  int counter() const { return settings().get<int>(kind.counterKey); }
  std::set<std::string> fileNames() const {
    const std::vector<std::string> names = namesIn(folder.path());
    return {names.begin(), names.end()};
  }

  const DesignKind& kind = GetParam();
  const SavedDesigns& designs = *kind.designs;
  const Part lastPart = Part(kind.partCount - 1);
  TempFolder folder;
  const fs::path settingsFile = folder.path() / "settings.json";
  std::vector<std::string> errors;

 private:
  Files files_{Game::assetFolder(), folder.path(), true};
  std::optional<Settings> settings_;
};

TEST_P(SavedDesignsTest, NumbersCountUpFromTwoAcrossRestartsAndApartFromTheOtherKind) {
  EXPECT_EQ(counter(), 1);
  EXPECT_FALSE(state.*kind.anySaved);
  save({1, 2});
  EXPECT_TRUE(state.*kind.anySaved);
  restart();
  save({3});
  restart();

  EXPECT_THAT(designs.list(), ElementsAre(2, 3, 4));
  EXPECT_THAT(listedSeeds(), ElementsAre(1, 2, 3));
  EXPECT_EQ(counter(), 4);
  EXPECT_TRUE(settings().get<bool>(kind.anySavedKey));
  EXPECT_THAT((&designs == &SavedDesigns::shoes ? SavedDesigns::necklaces : SavedDesigns::shoes).list(), IsEmpty());
  EXPECT_THAT(errors, IsEmpty());
}

TEST_P(SavedDesignsTest, DesignsOutliveALostOrGarbledSettingsFile) {
  save({1});
  fs::remove(settingsFile);
  restart();
  EXPECT_THAT(listedSeeds(), ElementsAre(1));
  EXPECT_TRUE(state.*kind.anySaved);

  save({2});
  ASSERT_TRUE(writeFile(settingsFile, "{\"Store\x01"));
  restart();
  save({3});
  EXPECT_THAT(designs.list(), ElementsAre(2, 3, 4));
  EXPECT_THAT(listedSeeds(), ElementsAre(1, 2, 3));
}

TEST_P(SavedDesignsTest, NoAbsurdCounterHidesOrOverwritesADesign) {
  using Limits = std::numeric_limits<int>;
  const Settings::Value counters[]{1, 0, -7, Limits::min(), Limits::max(), std::string("many"), 999'999};
  save({0});
  std::vector<unsigned> seeds{0};
  for (const Settings::Value& absurd : counters) {
    SCOPED_TRACE(testing::PrintToString(absurd));
    settings().store({{kind.counterKey, absurd}});
    restart();
    EXPECT_THAT(listedSeeds(), UnorderedElementsAreArray(seeds));
    for (int more = 0; more < 3; ++more) save({seeds.emplace_back(seeds.size())});
    EXPECT_THAT(listedSeeds(), UnorderedElementsAreArray(seeds));
  }
}

TEST_P(SavedDesignsTest, ADesignThatLacksAPictureIsLeftOutAndItsNumberIsNotUsedAgain) {
  save({1, 2, 3, 4});
  fs::remove(designs.picturePath(3));
  fs::remove(designs.picturePath(5, lastPart));
  fs::create_directory(designs.picturePath(6));
  save({5});

  EXPECT_THAT(designs.list(), ElementsAre(2, 4, 7));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("3 of the designs")));
}

TEST_P(SavedDesignsTest, ADiskThatFillsAtAnyStepStoresNothing) {
  save({1});
  const std::set<std::string> before = fileNames();
  for (int step = 0; step <= kind.partCount; ++step) {
    SCOPED_TRACE(step);
    {
      const FileSizeLimit fullDisk(limitThatStops(step), SIG_IGN);
      EXPECT_FALSE(designs.save(design(2)));
    }
    const std::string refused = step < kind.partCount ? designs.picturePath(3, Part(step)) : settingsFile.string();
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(refused)));
    EXPECT_EQ(fileNames(), before);
    EXPECT_EQ(counter(), 2);
  }
  save({3});
  EXPECT_THAT(designs.list(), ElementsAre(2, 3));
  EXPECT_THAT(listedSeeds(), ElementsAre(1, 3));
}

TEST_P(SavedDesignsTest, AFolderThatCannotBeWrittenToFailsTheSave) {
  fs::remove_all(folder.path());
  ASSERT_TRUE(writeFile(folder.path(), "a file in the folder's place"));

  EXPECT_FALSE(designs.save(design(1)));
  EXPECT_THAT(errors, ElementsAre(HasSubstr(designs.pictureName(2))));
  EXPECT_EQ(counter(), 1);
  EXPECT_FALSE(state.*kind.anySaved);
}

TEST_P(SavedDesignsTest, KilledAtAnyStepASaveIsWholeOrAbsentAndNoEarlierDesignIsLost) {
  const auto saveUntilKilled = [&](int step) {
    const FileSizeLimit limit(limitThatStops(step), [](int) { std::raise(SIGKILL); });
    save({99});
  };
  std::vector<unsigned> seeds;
  // From the last step to the first, so that the very first design is one that the settings never heard of.
  for (int step = kind.partCount; step >= 0; --step) {
    SCOPED_TRACE(step);
    const int counterBefore = counter();
    EXPECT_EXIT(saveUntilKilled(step), testing::KilledBySignal(SIGKILL), "");
    restart();
    if (step == kind.partCount) seeds.push_back(99);
    EXPECT_EQ(listedSeeds(), seeds);
    EXPECT_EQ(counter(), counterBefore);
    EXPECT_TRUE(state.*kind.anySaved);

    save({seeds.emplace_back(step)});
    EXPECT_EQ(listedSeeds(), seeds);
  }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SavedDesignsTest,
                         testing::Values(DesignKind{"Necklaces", &SavedDesigns::necklaces, 1, "StoreNeckLess",
                                                    "NecklessMaintain1", &GameState::isNeckLessMaintain},
                                         DesignKind{"Shoes", &SavedDesigns::shoes, 3, "StoreShoes", "ShoeseMaintain1",
                                                    &GameState::isShoesMaintain}),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace glimmer

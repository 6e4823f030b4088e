/*
 * Tests how designs of two kinds are numbered, stored as pictures, listed, and recovered after
 * damage, full disks, kills and rival programs. The fixture works in a temporary folder, and
 * restart() rebuilds the files, settings and game state on it, so that what a test sees afterwards
 * comes from disk. Pictures are generated from a seed, which listedSeeds() reads back from the
 * first pixel to compare the contents with what was saved. A counter in the settings holds the
 * last number used: it starts at 1, so the first design is number 2.
 */
#include "common/SavedDesigns.h"

#include <sys/wait.h>

#include <limits>
#include <numeric>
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

// What differs between the two kinds, so that one set of tests covers both. The last member points
// at a field of GameState and is read as state.*kind.anySaved.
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
  // Half a step above a whole number of steps: step 1 gives 6144 bytes, which lets the first
  // picture through and stops the file after it.
  static rlim_t limitThatStops(int step) { return step * kBytesPerStep + kBytesPerStep / 2; }

  SavedDesignsTest() {
    setLogSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    restart();
    // The padding makes the settings file the largest of a save: for three pictures it is 16384
    // bytes, above the 14336 that limitThatStops(3) allows.
    settings().store({{"padding", std::string(static_cast<size_t>(kind.partCount + 1) * kBytesPerStep, 'x')}});
  }
  // The sink holds a pointer to this fixture, so it must be replaced before the fixture is
  // destroyed.
  void TearDown() override { setLogSink(standardErrorLog(false)); }

  /// Starts afresh on the same folder, as a program that owns the folder or as one that does not.
  void restart(bool ownsFolder = true) {
    state = {};
    // Settings are taken down before the files and rebuilt after them, so there is no moment with
    // settings but no files.
    settings_.reset();
    files_.reset();
    files_.emplace(Game::assetFolder(), folder.path(), ownsFolder);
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
      // The first part is one row high, the second two rows and so on, so the files grow in the
      // order of the parts.
      Image& picture = parts.emplace_back(PixelSize(kBytesPerStep / sizeof(Rgba), part));
      for (Rgba& pixel : picture.pixels()) pixel = {byte(), byte(), byte(), 255};
    }
    // Two bytes hold seeds up to 65535: 300 becomes r 44 and g 1, read back as 44 + 256.
    parts.front().at(0, 0).r = static_cast<std::uint8_t>(seed);
    parts.front().at(0, 0).g = static_cast<std::uint8_t>(seed >> 8);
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
      parts.reserve(kind.partCount);
      for (int part = 0; part < kind.partCount; ++part) {
        parts.push_back(loadPng(designs.picturePath(number, Part(part))).value());
      }
      seeds.push_back(parts.front().at(0, 0).r | parts.front().at(0, 0).g << 8);
      EXPECT_TRUE(parts == design(seeds.back())) << "design " << number;
    }
    return seeds;
  }

  int counter() const { return settings().get<int>(kind.counterKey); }
  std::set<std::string> fileNames() const {
    const std::vector<std::string> names = namesIn(folder.path());
    return {names.begin(), names.end()};
  }

  // Members are initialised in this order, which matters: designs and lastPart read kind, and
  // settingsFile reads folder.
  const DesignKind& kind = GetParam();
  const SavedDesigns& designs = *kind.designs;
  const Part lastPart = Part(kind.partCount - 1);
  TempFolder folder;
  const fs::path settingsFile = folder.path() / "settings.json";
  std::vector<std::string> errors;

 private:
  std::optional<Files> files_;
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
  // Too low a counter points at numbers already in use, the highest one overflows if it is counted
  // up, and text is no number at all.
  const Settings::Value counters[]{1, 0, -7, Limits::min(), Limits::max(), std::string("many"), 999'999};
  save({0});
  std::vector<unsigned> seeds{0};
  for (const Settings::Value& absurd : counters) {
    SCOPED_TRACE(testing::PrintToString(absurd));
    settings().store({{kind.counterKey, absurd}});
    restart();
    EXPECT_THAT(listedSeeds(), UnorderedElementsAreArray(seeds));
    // Each seed equals its index in the list, so after the seven counters there are 22 designs
    // with seeds 0 to 21.
    for (int more = 0; more < 3; ++more) save({seeds.emplace_back(seeds.size())});
    EXPECT_THAT(listedSeeds(), UnorderedElementsAreArray(seeds));
  }
}

TEST_P(SavedDesignsTest, ADesignThatLacksAPictureIsLeftOutAndItsNumberIsNotUsedAgain) {
  save({1, 2, 3, 4});
  // The saves took numbers 2 to 5. Now 3 lacks its first picture, 5 its last, and a folder
  // occupies the name for 6, so the next save must take 7.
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
      // Writing past a file size limit raises SIGXFSZ, which would end the program; when it is
      // ignored, the write fails as on a full disk.
      const FileSizeLimit fullDisk(limitThatStops(step), SIG_IGN);
      EXPECT_FALSE(designs.save(design(2)));
    }
    const std::string refused = step < kind.partCount ? designs.picturePath(3, Part(step)) : settingsFile.string();
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(refused)));
    EXPECT_EQ(fileNames(), before);
    EXPECT_EQ(counter(), 2);
  }
  // The failed attempts used up no number, so this design gets 3.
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

// A kill at the last step leaves a whole design that the counter never heard of; at any earlier one, the pictures of
// a save that never finished, which are not taken for damage and go before the next save.
TEST_P(SavedDesignsTest, KilledAtAnyStepASaveIsWholeOrAbsentAndLeavesNothingElseBehind) {
  const auto saveUntilKilled = [&](int step) {
    // The handler kills the process inside the write that passes the limit, so no cleanup of the
    // save can run.
    const FileSizeLimit limit(limitThatStops(step), [](int) { std::raise(SIGKILL); });
    save({99});
  };
  std::vector<unsigned> seeds;
  // Starting at the last step leaves a whole design in the first round; starting at 0 there would
  // be none yet, and the flag checked below would be false.
  for (int step = kind.partCount; step >= 0; --step) {
    SCOPED_TRACE(step);
    const int counterBefore = counter();
    const std::set<std::string> before = fileNames();
    // The save runs in a child process, so the settings in memory here know nothing of it until
    // restart() reads the folder.
    EXPECT_EXIT(saveUntilKilled(step), testing::KilledBySignal(SIGKILL), "");
    restart();
    const bool whole = step == kind.partCount;
    if (whole) seeds.push_back(99);
    EXPECT_EQ(listedSeeds(), seeds);
    EXPECT_EQ(counter(), counterBefore + (whole ? 1 : 0));
    EXPECT_EQ(fileNames().size(), before.size() + (whole ? kind.partCount : 0));
    EXPECT_TRUE(state.*kind.anySaved);

    save({seeds.emplace_back(step)});
    EXPECT_EQ(listedSeeds(), seeds);
    EXPECT_THAT(errors, IsEmpty());
  }
}

TEST_P(SavedDesignsTest, OnlyTheFoldersOwnerRemovesTheRemainsOfAnUnfinishedSaveAndNoneIsRemovedBelowTheCounter) {
  save({1});
  // The first picture alone, or for a necklace, the empty file that reserved its number.
  const auto leaveRemainsOf = [&](int number) {
    // A necklace has a single picture, so a valid one would be a whole design and not remains.
    const bool first =
        kind.partCount > 1 && savePng(design(0).front(), designs.picturePath(number), PngAlpha::Straight);
    ASSERT_TRUE(first || writeFile(designs.picturePath(number), ""));
  };
  leaveRemainsOf(3);
  const std::string remains = designs.pictureName(3);

  restart(false);
  EXPECT_THAT(designs.list(), ElementsAre(2));
  EXPECT_THAT(errors, IsEmpty());
  // Number 3 is taken by the remains, so the save gets 4, and the counter then passes the remains.
  save({2});
  EXPECT_THAT(designs.list(), ElementsAre(2, 4));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("1 of the designs")));

  // Below the counter, a design that lacks a picture is named at each listing, and kept as it is.
  restart();
  EXPECT_THAT(designs.list(), ElementsAre(2, 4));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("1 of the designs")));
  EXPECT_TRUE(fileNames().contains(remains));

  // A counter rebuilt from the files passes over them too.
  leaveRemainsOf(5);
  fs::remove(settingsFile);
  restart();
  // Design 4 is the highest whole one, so the remains at 5 lie above the rebuilt counter, where
  // the owner removes them and frees the number.
  EXPECT_EQ(counter(), 4);
  EXPECT_FALSE(fileNames().contains(designs.pictureName(5)));
  save({5});
  EXPECT_THAT(designs.list(), ElementsAre(2, 4, 5));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("1 of the designs")));
}

TEST_P(SavedDesignsTest, ANameThatOnlyLooksLikeADesignsIsNoDesign) {
  std::set<std::string> strays;
  for (const char* number : {"7x", "07", "+7", "-7", " 7", "7 ", "", "99999999999"}) {
    for (int part = 0; part < kind.partCount; ++part) {
      const std::string name = designs.pictureName(1, Part(part));
      // The last five characters, 1.png, give way to a wrong number, and 99999999999 is one too
      // large for an int.
      strays.insert(name.substr(0, name.size() - 5) + number + ".png");
    }
  }
  strays.insert(designs.pictureName(7) + "~");
  strays.insert(designs.pictureName(7, lastPart).substr(0, designs.pictureName(7, lastPart).size() - 4) + ".PNG");
  for (const std::string& name : strays) {
    ASSERT_TRUE(savePng(design(0).front(), folder.path() / name, PngAlpha::Straight));
  }
  fs::remove(settingsFile);
  restart();
  EXPECT_EQ(counter(), 1);
  // Past the number that the strays seem to have.
  save({1, 2, 3, 4, 5, 6, 7});

  EXPECT_THAT(designs.list(), ElementsAre(2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(counter(), 8);
  EXPECT_THAT(errors, IsEmpty());
  for (const std::string& name : strays) EXPECT_TRUE(fileNames().contains(name)) << name;
}

// Two copies of the game that do not know of each other save into one folder at the same time.
TEST_P(SavedDesignsTest, TwoGamesThatSaveAtOnceIntoOneFolderLoseNoDesign) {
  constexpr int kSavesEach = 60;
  std::vector<pid_t> games;
  // Game 0 saves the even seeds 0 to 118 and game 1 the odd ones 1 to 119, so no two designs share
  // a seed.
  for (unsigned game = 0; game < 2; ++game) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Neither child owns the folder, so neither clears away the other's half-finished save as
      // remains.
      restart(false);
      bool saved = true;
      for (unsigned round = 0; round < kSavesEach; ++round) saved = saved && designs.save(design(round * 2 + game));
      // _Exit runs no destructors, so the child does not tear down the fixture it inherited. Its
      // errors lie in its own memory, and the exit status carries the verdict to the parent.
      std::_Exit(saved && errors.empty() ? 0 : 1);
    }
    games.push_back(child);
  }
  for (const pid_t child : games) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  restart();
  std::vector<unsigned> seeds = listedSeeds();
  std::ranges::sort(seeds);
  std::vector<unsigned> all(static_cast<std::size_t>(2) * kSavesEach);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(seeds, all);
  // 120 designs numbered from 2 end at 121.
  EXPECT_EQ(counter(), 2 * kSavesEach + 1);
  EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SavedDesignsTest,
                         testing::Values(DesignKind{"Necklaces", &SavedDesigns::necklaces, 1, "StoreNeckLess",
                                                    "NecklessMaintain1", &GameState::isNeckLessMaintain},
                                         DesignKind{"Shoes", &SavedDesigns::shoes, 3, "StoreShoes", "ShoeseMaintain1",
                                                    &GameState::isShoesMaintain}),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace glimmer

/*
 * Stores designs as numbered sets of PNG files, with a counter and a flag in the settings for each
 * kind. The files have the last word: load() takes up whole designs beyond the counter, clears
 * away partial ones and refreshes the working copies in the shared state. save() loads first,
 * reserves a number with an empty file, writes the pictures over it and commits the counter last.
 * A design counts as whole only when none of its pictures is absent or empty.
 */
#include "common/SavedDesigns.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/graphics/Png.h"
#include "platform/storage/Settings.h"

namespace glimmer {

namespace {

constexpr const char* kSetUpKey = "IsShoesNeckMaintain";

/// No child saves a million designs: such a counter is damage.
bool plausibleCounter(int number) { return number >= SavedDesigns::kNewDesignTile && number < 1'000'000; }

/// The number in a picture's name, if the name is exactly the prefix, a number as "%d" writes it and ".png".
std::optional<int> numberIn(std::string_view name, std::string_view prefix) {
  constexpr std::string_view kEnding = ".png";
  // At least one character must be left between prefix and ending, so digits.front() below has
  // something to read.
  if (name.size() <= prefix.size() + kEnding.size() || !name.starts_with(prefix) || !name.ends_with(kEnding)) {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - kEnding.size());
  int number = 0;
  const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Allowing no sign and no leading zero gives each number one spelling: after the prefix, 7.png
  // yields 7, while 07.png, -7.png and 7a.png yield nothing. A number too big for an int fails in
  // from_chars.
  if (digits.front() < '1' || digits.front() > '9' || failure != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

const SavedDesigns SavedDesigns::necklaces({"StoreNeckLess",
                                            "NecklessMaintain1",
                                            &GameState::NecklesNo,
                                            &GameState::isNeckLessMaintain,
                                            {"DP_Necklesh_thumb_"}});

// The pointers to GameState members let one class serve both kinds. A shoe design is whole only
// with three files, a necklace with one.
const SavedDesigns SavedDesigns::shoes({"StoreShoes",
                                        "ShoeseMaintain1",
                                        &GameState::ShoesNo,
                                        &GameState::isShoesMaintain,
                                        {"DP_Shoes_thumb_", "DP_Shoes_Bottom_Use", "DP_Shoes_Up_Use"}});

void SavedDesigns::setUpOnFirstRun() {
  if (settings().get<bool>(kSetUpKey)) return;
  // One write, so that the mark never reaches the disk without the keys that it vouches for.
  Settings::Values keys{{kSetUpKey, true}};
  for (const SavedDesigns* designs : {&shoes, &necklaces}) {
    const Kind& kind = designs->kind_;
    // Designs that are there already have outlived a settings file.
    state.*kind.counter = designs->newestWholeDesign();
    keys[kind.counterKey] = state.*kind.counter;
    keys[kind.anySavedKey] = state.*kind.counter > kNewDesignTile;
  }
  settings().store(keys);
}

void SavedDesigns::load() const {
  const int counter = storedCounter();
  int adopted = counter;
  // The set runs upwards, so adopted ends as the highest whole design. With the counter at 3,
  // designs 4 and 6 whole and 5 partial, it becomes 6 and the remains of 5 may go.
  for (const int number : numbersInUse()) {
    if (number <= counter) continue;
    if (isWhole(number)) {
      // Saved by a run that was killed before it could store the counter, or by another copy of the game.
      if (plausibleCounter(number)) adopted = number;
    } else if (files().ownsWritableFolder()) {
      removeRemainsOf(number);
    }
  }
  if (adopted > counter) settings().store({{kind_.counterKey, adopted}, {kind_.anySavedKey, true}});
  // Read back through storedCounter(), so that a damaged counter gives way to the newest whole
  // design.
  state.*kind_.counter = storedCounter();
  state.*kind_.anySaved = settings().get<bool>(kind_.anySavedKey) || !wholeDesigns().empty();
}

bool SavedDesigns::save(const std::vector<Image>& parts) const {
  // Brings the counter up to date with the files before a number is chosen from it.
  load();
  const std::optional<int> number = reserveNumber();
  if (!number) return false;

  // The first picture takes the place of the empty file that reserves the number, and the counter comes last, so
  // that it never names a design that is not there.
  const std::vector<std::string> paths = pathsOf(*number);
  // Counts the pictures in place and stops at the first failure. The list needs one picture for
  // each prefix, as at() throws on a shorter one.
  size_t written = 0;
  while (written < paths.size() && savePng(parts.at(written), paths[written], PngAlpha::Straight)) ++written;
  if (written < paths.size() || !settings().commit({{kind_.counterKey, *number}, {kind_.anySavedKey, true}})) {
    std::error_code ignored;
    // Part 0 goes even if nothing was written, because the empty reserving file is there: 0
    // written removes part 0, 2 written remove parts 0 and 1.
    for (size_t part = 0; part < std::max<size_t>(written, 1); ++part) std::filesystem::remove(paths[part], ignored);
    return false;
  }
  for (const std::string& path : paths) logDiagnostic("{}", path);
  load();
  return true;
}

std::vector<int> SavedDesigns::list() const {
  std::vector<int> numbers = wholeDesigns();
  const int counter = storedCounter();
  // The numbers are sorted, so this is how many whole designs lie at or below the counter. If the
  // counter is 5 above kNewDesignTile and 3 are found, 2 are missing.
  const auto counted = std::ranges::upper_bound(numbers, counter) - numbers.begin();
  if (const auto missing = counter - kNewDesignTile - counted; missing > 0) {
    logError("{} of the designs up to {} lack a picture and are left out", missing, picturePath(counter));
  }
  return numbers;
}

std::string SavedDesigns::pictureName(int number, Part part) const {
  return fmt::format("{}{}.png", kind_.prefixes.at(static_cast<size_t>(part)), number);
}

std::string SavedDesigns::picturePath(int number, Part part) const {
  return files().writablePath(pictureName(number, part));
}

int SavedDesigns::storedCounter() const {
  const int stored = settings().get<int>(kind_.counterKey);
  return plausibleCounter(stored) ? stored : newestWholeDesign();
}

std::set<int> SavedDesigns::numbersInUse() const {
  std::set<int> numbers;
  for (const std::string& name : namesIn(files().writableFolder())) {
    for (const std::string& prefix : kind_.prefixes) {
      // An empty optional compares less than any number, so a name that does not match fails the
      // test and is never dereferenced. The set merges the several pictures of one design.
      if (const auto number = numberIn(name, prefix); number > kNewDesignTile) numbers.insert(*number);
    }
  }
  return numbers;
}

int SavedDesigns::newestWholeDesign() const {
  // Stays at kNewDesignTile when there is no design. Otherwise the last plausible number wins, as
  // the list runs upwards.
  int newest = kNewDesignTile;
  for (const int number : wholeDesigns()) {
    if (plausibleCounter(number)) newest = number;
  }
  return newest;
}

std::vector<int> SavedDesigns::wholeDesigns() const {
  std::vector<int> numbers;
  for (const int number : numbersInUse()) {
    if (isWhole(number)) numbers.push_back(number);
  }
  return numbers;
}

bool SavedDesigns::isWhole(int number) const {
  // The file that reserves a number stays empty until the picture takes its place.
  return std::ranges::all_of(pathsOf(number), [](const std::string& path) {
    std::error_code failure;
    // On failure file_size returns the largest value of its type, which would pass as more than 0,
    // so the error code has to be checked after it.
    return std::filesystem::is_regular_file(path, failure) && std::filesystem::file_size(path, failure) > 0 && !failure;
  });
}

std::vector<std::string> SavedDesigns::pathsOf(int number) const {
  std::vector<std::string> paths;
  for (size_t part = 0; part < kind_.prefixes.size(); ++part) {
    paths.push_back(picturePath(number, static_cast<Part>(part)));
  }
  return paths;
}

std::optional<int> SavedDesigns::reserveNumber() const {
  const std::set<int> taken = numbersInUse();
  for (int number = storedCounter() + 1; number < std::numeric_limits<int>::max(); ++number) {
    // A number is taken if even one of its pictures exists. With the counter at 4 and a lone
    // Up_Use picture of 5 left over, 6 is tried next.
    if (taken.contains(number)) continue;
    // Creating the file settles who gets the number if another copy is saving too: Taken moves on
    // to the next number, while Failed gives up.
    switch (createNewFile(picturePath(number))) {
      case Creation::Made:
        return number;
      case Creation::Taken:
        continue;
      case Creation::Failed:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

void SavedDesigns::removeRemainsOf(int number) const {
  for (const std::string& path : pathsOf(number)) {
    std::error_code failure;
    // remove() would also delete an empty directory, so one that bears a picture's name is passed
    // over. symlink_status looks at a link itself, not at its target.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, failure))) continue;
    // Returns false for a file that was not there, so only real removals are logged.
    if (std::filesystem::remove(path, failure)) logDiagnostic("removed {}, left by a save that never finished", path);
  }
}

}  // namespace glimmer

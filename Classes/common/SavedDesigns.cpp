#include "common/SavedDesigns.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/graphics/Png.h"
#include "platform/storage/Settings.h"

namespace glimmer {

namespace {

constexpr const char* kSetUpKey = "IsShoesNeckMaintain";

/// No child saves a million designs: such a counter is damage.
bool plausibleCounter(int number) { return number >= SavedDesigns::kNewDesignTile && number < 1'000'000; }

}  // namespace

const SavedDesigns SavedDesigns::necklaces({"StoreNeckLess",
                                            "NecklessMaintain1",
                                            &GameState::NecklesNo,
                                            &GameState::isNeckLessMaintain,
                                            {"DP_Necklesh_thumb_"}});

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
    state.*kind.counter = designs->newestNumberInUse();
    keys[kind.counterKey] = state.*kind.counter;
    keys[kind.anySavedKey] = state.*kind.counter > kNewDesignTile;
  }
  settings().store(keys);
}

void SavedDesigns::load() const {
  state.*kind_.counter = storedCounter();
  state.*kind_.anySaved = settings().get<bool>(kind_.anySavedKey) || !wholeDesigns().empty();
}

bool SavedDesigns::save(const std::vector<Image>& parts) const {
  const std::set<int> taken = numbersInUse();
  int number = storedCounter() + 1;
  while (taken.contains(number)) ++number;

  // The pictures come first: the counter never names a design that is not there.
  const std::vector<std::string> paths = pathsOf(number);
  size_t written = 0;
  while (written < paths.size() && savePng(parts.at(written), paths[written], PngAlpha::Straight)) ++written;
  if (written < paths.size() || !settings().commit({{kind_.counterKey, number}, {kind_.anySavedKey, true}})) {
    std::error_code ignored;
    while (written > 0) std::filesystem::remove(paths[--written], ignored);
    return false;
  }
  for (const std::string& path : paths) logDiagnostic("{}", path);
  load();
  return true;
}

std::vector<int> SavedDesigns::list() const {
  std::vector<int> numbers = wholeDesigns();
  const int counter = storedCounter();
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
  return plausibleCounter(stored) ? stored : newestNumberInUse();
}

std::set<int> SavedDesigns::numbersInUse() const {
  std::set<int> numbers;
  for (const std::string& name : namesIn(files().writableFolder())) {
    for (const std::string& prefix : kind_.prefixes) {
      if (!name.starts_with(prefix) || !name.ends_with(".png")) continue;
      int number = 0;
      std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
      if (number > kNewDesignTile) numbers.insert(number);
    }
  }
  return numbers;
}

int SavedDesigns::newestNumberInUse() const {
  int newest = kNewDesignTile;
  for (const int number : numbersInUse()) {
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
  return std::ranges::all_of(pathsOf(number), [](const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
  });
}

std::vector<std::string> SavedDesigns::pathsOf(int number) const {
  std::vector<std::string> paths;
  for (size_t part = 0; part < kind_.prefixes.size(); ++part) {
    paths.push_back(picturePath(number, static_cast<Part>(part)));
  }
  return paths;
}

}  // namespace glimmer

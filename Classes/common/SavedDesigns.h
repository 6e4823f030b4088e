#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/GameState.h"

namespace glimmer {

/// The necklaces or the shoes that the player has saved: their numbering, their pictures and their stored keys.
class SavedDesigns {
 public:
  /// Not a design, but the tile that starts a new one. Saved designs count up from the next number.
  static constexpr int kNewDesignTile = 1;

  /// A necklace has only the first, which is also what is worn.
  enum class Part { Thumb, BehindFeet, OverFeet };

  static const SavedDesigns necklaces;
  static const SavedDesigns shoes;

  /// Writes the stored keys of both kinds, if this has never been done.
  static void setUpOnFirstRun();

  /// Brings the stored counter in line with the files, then refreshes the game state's working copies of this kind's
  /// counter and flag. A whole design above the counter is adopted. If this program owns the writable folder, the
  /// pictures of a save that never finished, which all lie above the counter, are removed.
  void load() const;

  /// Saves a design under a new number; `parts` are in the order of Part. Whenever the program is killed, the
  /// design is there whole or not at all, and even a second copy of the game that saves into the same folder at the
  /// same time never writes over it. A failure is logged, stores nothing and removes only what this save wrote.
  [[nodiscard]] bool save(const std::vector<Image>& parts) const;

  /// The numbers of the whole designs, whatever the counter says, oldest first. Designs up to the counter that lack
  /// a picture are logged.
  std::vector<int> list() const;

  std::string pictureName(int number, Part part = Part::Thumb) const;
  std::string picturePath(int number, Part part = Part::Thumb) const;

 private:
  struct Kind {
    const char* counterKey;
    const char* anySavedKey;
    int GameState::*counter;
    bool GameState::*anySaved;
    /// A picture's name is its part's prefix, the design's number and ".png".
    std::vector<std::string> prefixes;
  };

  explicit SavedDesigns(Kind kind) : kind_(std::move(kind)) {}

  /// The stored counter, or if that is absurd, the newest whole design.
  int storedCounter() const;
  /// The numbers that have at least one picture, or the empty file that reserves a number for a save.
  std::set<int> numbersInUse() const;
  int newestWholeDesign() const;
  std::vector<int> wholeDesigns() const;
  bool isWhole(int number) const;
  std::vector<std::string> pathsOf(int number) const;
  /// Makes the first file of the lowest free number above the counter, which no other save can then take.
  std::optional<int> reserveNumber() const;
  void removeRemainsOf(int number) const;

  Kind kind_;
};

}  // namespace glimmer

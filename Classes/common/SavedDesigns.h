#pragma once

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

  /// Refreshes the game state's working copies of this kind's counter and flag.
  void load() const;

  /// Saves a design under a new number; `parts` are in the order of Part. Whenever the program is killed, the
  /// design is there whole or not at all. A failure is logged and stores nothing.
  [[nodiscard]] bool save(const std::vector<Image>& parts) const;

  /// The numbers of the designs whose pictures are all there, whatever the counter says, oldest first.
  /// Gaps below the counter are logged.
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

  int storedCounter() const;
  /// The numbers that have at least one picture.
  std::set<int> numbersInUse() const;
  int newestNumberInUse() const;
  std::vector<int> wholeDesigns() const;
  bool isWhole(int number) const;
  std::vector<std::string> pathsOf(int number) const;

  Kind kind_;
};

}  // namespace glimmer

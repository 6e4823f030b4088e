#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "harness/Game.h"

namespace glimmer {

/// Plays the game without a window and keeps pictures of it as the player would see them.
class Album {
 public:
  using Tour = void (*)(Game&, Album&);

  /// Each scene enters a tour of itself, from a file of its own.
  static bool addTour(const std::string& name, Tour tour) { return tours().emplace(name, tour).second; }
  static std::map<std::string, Tour>& tours();

  explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Writes the screen to `name`.png; throws if that fails.
  void snap(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace glimmer

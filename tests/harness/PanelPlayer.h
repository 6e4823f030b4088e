#pragma once

#include <string>

#include "harness/Game.h"

namespace glimmer {

/// Works category buttons, arrows and tiles by touches. Each move waits until the scene takes touches again.
class PanelPlayer {
 public:
  PanelPlayer(Game& game, std::string nextArrow, std::string prevArrow)
      : game_(game), nextArrow_(std::move(nextArrow)), prevArrow_(std::move(prevArrow)) {}

  void nextPage() { tapAndWait(nextArrow_, 0.55s); }
  void previousPage() { tapAndWait(prevArrow_, 0.55s); }
  bool hasNextPage() const;
  bool hasPreviousPage() const;

  /// The tile in view with this picture, or null. A saved design's picture may be on the girl as well.
  Sprite* tile(const std::string& picture) const;

  /// Drags the hue slider's thumb to a place on its track, from 0 at the top to 1 at the bottom.
  void tint(float place);
  bool showsSlider() const;

 protected:
  /// Does nothing if the category is open.
  void openCategory(const std::string& button);
  /// Pages to a tile of the open panel first; throws if there is none with this picture.
  void tapTile(const std::string& picture, Game::Seconds thenWait);
  void tapAndWait(const std::string& picture, Game::Seconds time);

  Game& game_;

 private:
  std::string nextArrow_;
  std::string prevArrow_;
};

}  // namespace glimmer

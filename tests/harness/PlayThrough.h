#pragma once

#include <filesystem>
#include <functional>

#include "harness/Wayfinder.h"

namespace glimmer {

/// The whole game in one sitting, by touches alone. It throws where the game does not let it go on.
class PlayThrough {
 public:
  /// The number of the necklace and of the shoes that it designs and then wears, in a folder that had none.
  static constexpr int kDesign = 2;

  explicit PlayThrough(Game& game) : game_(game), way_(game) {}

  /// From the splash of a game just launched: title, hub, necklace, shoes, spa, studio, dress-up, photo, hub.
  void play();
  /// Only the first part, from anywhere: saves a necklace and a pair of shoes.
  void makeDesigns();

  /// The copy of the photo in the gallery, once it has been taken.
  const std::filesystem::path& photo() const { return photo_; }

  /// Runs when the work in one of the six activities is done, before it is left.
  std::function<void(Destination)> afterActivity = [](Destination) {};

 private:
  void designNecklace();
  void designShoes();
  void relaxInSpa();
  void putOnMakeup();
  void dressUp();
  void takePhoto();

  Game& game_;
  Wayfinder way_;
  TempFolder gallery_;
  std::filesystem::path photo_;
};

}  // namespace glimmer

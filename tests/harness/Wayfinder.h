#pragma once

#include <string>

#include "harness/Game.h"

namespace glimmer {

/// Gets from scene to scene as a player does, by touches and the back key alone. Every move ends when the scene
/// that it leads to has faded in, and throws if it never does.
class Wayfinder {
 public:
  explicit Wayfinder(Game& game) : game_(game) {}

  /// During a change, the scene that is leaving.
  Destination whereabouts() const;

  /// From anywhere, whatever is open or locked there. No finger may be down.
  void goToHub();
  /// By way of the hub.
  void goTo(Destination destination);

 private:
  bool arrivedAt(Destination destination) const;
  /// A scene may ignore input for a while, so the move is made again until it has worked.
  void repeatUntilAt(Destination destination, const std::function<void()>& move);
  void tapIfShown(const std::string& picture);

  Game& game_;
};

/// The name of the enumerator.
const char* nameOf(Destination destination);

}  // namespace glimmer

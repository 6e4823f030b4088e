#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/Game.h"

namespace glimmer {

/// Plays the spa as a small child does: by touches only, with broad zigzags that aim at nothing in particular.
/// A move that uses a tool throws if the tool has not finished its work after a few passes.
class SpaPlayer {
 public:
  static constexpr Vec2 kNextArrow{705, 200};
  static constexpr Vec2 kPreviousArrow{50, 200};

  explicit SpaPlayer(Game& game) : game_(game) {}

  /// Opens the spa and waits until her opening line no longer holds back the input.
  void enter();
  /// Forwards, or backwards for a negative number.
  void turnPages(int count);

  /// Leaves the finger down on the icon with this picture.
  void pickUp(const std::string& icon);
  /// Lifts the finger and waits until the spa takes touches again.
  void release();
  bool holdsTool() const { return !game_.shows("menu.png"); }

  /// Scribbles over her face with the tool until it flies home.
  void rubWith(const std::string& icon);
  /// Waves the shower beside her head until it flies home.
  void shower();
  /// Drags a cucumber slice or an eye patch up her cheek, at about this x.
  void lay(const std::string& icon, float x);

  /// All the steps of all the pages, from the first page.
  void doEverything();

  /// Runs with the icon's picture when a tool has been at work for a moment, and when it has been put down.
  std::function<void(const std::string& icon)> whileWorking = [](const std::string&) {};
  std::function<void(const std::string& icon)> afterWorking = [](const std::string&) {};

 private:
  void work(const std::string& icon, const std::function<std::vector<Vec2>(int pass)>& pathOf);

  Game& game_;
};

}  // namespace glimmer

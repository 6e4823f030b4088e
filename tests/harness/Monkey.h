#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "harness/Wayfinder.h"

namespace glimmer {

/// Plays at random with two fingers and the back key, while the app goes to the background, gets banners and is
/// restarted. The seed repeats a run exactly. It throws when the game logs an error, leaves a sound looping without
/// a tool in hand, or shows no way back to the hub.
class Monkey {
 public:
  Monkey(Game& game, std::uint32_t seed);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  /// Visits the scene again and again until it has made this many events. An event is one call into the game: a
  /// finger's press, move or lift, a key, or a callback of the app. Waiting and finding the way do not count.
  void haunt(Destination scene, long events);

 private:
  struct Finger {
    int id;
    Vec2 place = kDesignCentre;
    bool down = false;
  };

  void visit(Destination scene);
  void playInPassing();
  void takeOverFromAPlayer(Destination scene);
  void makeAMove();

  // The moves.
  void tap();
  void tapAgain();
  void tapWithBoth();
  void drag();
  void scribble();
  void holdOrLetGo();
  void wait();
  void pressBack();
  void visitBackground();
  void callFromTheApp();
  void draw();

  void press(Finger& finger, Vec2 place);
  void slide(Finger& finger, Vec2 goal);
  void lift(Finger& finger);
  void liftBoth();
  void endEvent();
  void check();

  Vec2 aim();
  Vec2 aimToPress();
  Vec2 pointIn(const Rect& area);
  Finger& anyFinger() { return fingers_[oneIn(4) ? 1 : 0]; }
  int below(int count) { return std::uniform_int_distribution(0, count - 1)(dice_); }
  bool oneIn(int count) { return below(count) == 0; }

  Game& game_;
  Wayfinder way_;
  std::mt19937 dice_;
  std::array<Finger, 2> fingers_{{{0}, {1}}};
  Vec2 lastTap_ = kDesignCentre;
  long eventsLeft_ = 0;
  /// Until then it keeps off the ways out, or it would never get far into a scene.
  long eventsBeforeLeaving_ = 0;
};

}  // namespace glimmer

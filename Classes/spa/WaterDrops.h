#pragma once

#include <vector>

#include "platform/scene/Sprite.h"

namespace glimmer {

/// The drops that a shower leaves on her face and a towel wipes away.
class WaterDrops {
 public:
  explicit WaterDrops(Node& stage);

  /// Drops that have been wiped stay away.
  void Show_Water_Drops();
  /// The next shower brings all of them again.
  void Hide_Water_Drops();

  void wipe(const Rect& cloth);
  bool allWiped() const;

 private:
  enum class State { Hidden, Wet, Wiped };

  struct Drop {
    void vanish(State newState);

    Sprite& sprite;
    State state = State::Hidden;
    ActionId fadeIn = 0;
  };

  std::vector<Drop> drops_;
};

}  // namespace glimmer

/*
 * Brings the player into the spa before a test body runs and holds the tool names that the spa
 * tests share.
 */
#pragma once

#include "GameTest.h"
#include "harness/SpaPlayer.h"

namespace glimmer {

inline constexpr const char* kRedBrush = "SV_redbrush.png";
inline constexpr const char* kShower = "SV_shower.png";
inline constexpr const char* kTowel = "SV_towel.png";
inline constexpr const char* kSpray = "SV_spray_bottle.png";

/// Starts in the spa, on the first page.
class SpaFixture : public GameTest {
 protected:
  SpaFixture() { player.enter(); }

  // Counts sprites in view, so hidden ones are left out.
  int countOf(const std::string& picture) const { return static_cast<int>(game.spritesInView(picture).size()); }

  SpaPlayer player{game};
};

}  // namespace glimmer

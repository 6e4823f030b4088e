/*
 * Names the shoe scene's pictures and leaves the paging and tapping to PanelPlayer.
 */
#include "harness/ShoePlayer.h"

#include <fmt/core.h>

#include <array>

namespace glimmer {

std::string ShoePlayer::tileOf(Category category, int item) {
  constexpr std::array kNames{"Shoes", "ClipArt", "Belt"};
  // Categories count from 1 and the array from 0: ClipArt is 2 and reads entry 1, so item 8 gives
  // P5_ClipArt_Thumb_8.png.
  return fmt::format("P5_{}_Thumb_{}.png", kNames.at(static_cast<int>(category) - 1), item);
}

void ShoePlayer::open(Category category) { openCategory(fmt::format("P5_Btn_{}.png", static_cast<int>(category))); }

void ShoePlayer::pick(Category category, int item) {
  open(category);
  tapTile(tileOf(category, item), 0.65s);
}

void ShoePlayer::designAndSave(int model, int clipArt, int belt) {
  pick(Category::Model, model);
  tint(0.7f);
  pick(Category::ClipArt, clipArt);
  pick(Category::Belt, belt);
  save();
}

}  // namespace glimmer

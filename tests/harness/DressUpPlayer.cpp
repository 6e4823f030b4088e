/*
 * Turns categories and item numbers into picture names and taps the sprites that carry them.
 */
#include "harness/DressUpPlayer.h"

#include <fmt/core.h>

#include <array>

namespace glimmer {

std::string DressUpPlayer::tileOf(Category category, int item) {
  // Categories count from 1: value 5 with item 3 gives DP_Shoes_thumb_3.png. The stems must keep
  // the enum's order, and at() throws for a value outside 1 to 5.
  constexpr std::array kStems{"DS_DressTh", "DS_HairTh", "DS_MuflurTh", "DP_Necklesh_thumb_", "DP_Shoes_thumb_"};
  return fmt::format("{}{}.png", kStems.at(static_cast<int>(category) - 1), item);
}

void DressUpPlayer::open(Category category) {
  openCategory(fmt::format("DV_Button{}.png", static_cast<int>(category)));
}

void DressUpPlayer::pick(Category category, int item) {
  open(category);
  tapTile(tileOf(category, item), 1.05s);
}

void DressUpPlayer::dress(int dress, int hair, int muffler) {
  pick(Category::Dress, dress);
  tint(0.6f);
  pick(Category::Hair, hair);
  pick(Category::Muffler, muffler);
}

}  // namespace glimmer

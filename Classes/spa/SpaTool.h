#pragma once

#include <algorithm>
#include <cstddef>

namespace glimmer {

/// All that lies on the tray, page by page. The creams, plates and bottles are only for show.
enum class SpaTool {
  None = 0,

  RedCream = 1,
  RedBrush = 2,
  FirstShower = 3,
  FirstTowel = 4,

  YellowCream = 5,
  YellowBrush = 6,
  SecondShower = 7,
  SecondTowel = 8,

  CucumberPlate = 13,
  LeftCucumber = 14,
  RightCucumber = 15,
  CucumberShower = 16,

  PimpleRemover = 17,
  PimpleDotRemover = 18,
  Tweezers = 19,

  EyeCreamPlate = 20,
  LeftPatch = 21,
  RightPatch = 22,
  Spray = 25,

  GlowBottle = 26,
  GlowSponge = 27,
  ShinerBottle = 28,
  ShinerSponge = 29,
};

/// The row of a table whose `tool` is this one. The table must have one.
template <class Row, size_t N>
const Row& rowFor(SpaTool tool, const Row (&table)[N]) {
  return *std::ranges::find(table, tool, &Row::tool);
}

}  // namespace glimmer

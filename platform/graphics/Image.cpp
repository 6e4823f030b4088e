/*
 * Works out an image's painted bounds, opacity and sole colour by scanning its pixels afresh at
 * each call.
 */
#include "platform/graphics/Image.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace glimmer {

Rect Image::paintedArea() const {
  const auto painted = [](Rgba pixel) { return std::bit_cast<std::uint32_t>(pixel) != 0; };
  Rect area;
  for (int y = 0; y < height(); ++y) {
    const auto line = row(y);
    const auto first = std::find_if(line.begin(), line.end(), painted);
    if (first == line.end()) continue;
    // The reverse search stops just past the last painted pixel: in a row painted from column 2 to
    // 5, first is 2, end is 6 and the width is 4.
    const auto end = std::find_if(line.rbegin(), line.rend(), painted).base();
    area = area.united({{first - line.begin(), y}, {end - first, 1}});
  }
  return area;
}

bool Image::opaque() const {
  return std::ranges::all_of(pixels_, [](Rgba pixel) { return pixel.a == 255; });
}

std::optional<Rgba> Image::soleColour() const {
  // The pixels are all equal if no two neighbours differ; without pixels, front() would be
  // undefined.
  if (pixels_.empty() || std::ranges::adjacent_find(pixels_, std::not_equal_to()) != pixels_.end()) return std::nullopt;
  return pixels_.front();
}

}  // namespace glimmer

/*
 * Renders a picture at the wanted scale and notes, for each column, where its bright pixels start
 * and how many there are. The footprint is empty until setScale is first called, and each call
 * rebuilds it.
 */
#include "painting/Brush.h"

#include <algorithm>

#include "platform/scene/RenderTexture.h"

namespace glimmer {

namespace {

constexpr int kMostColumns = 200;
constexpr int kBrightestDark = 25;

bool bright(Rgba pixel) { return std::max({pixel.r, pixel.g, pixel.b}) > kBrightestDark; }

// Counts bright pixels and not the span: rows 2, 3 and 6 give firstRow 2 and count 3. A column
// without any keeps -1 and 0.
Brush::Run measureColumn(const Image& picture, int column) {
  Brush::Run run;
  for (int row = 0; row < picture.height(); ++row) {
    if (!bright(picture.at(column, row))) continue;
    if (run.count == 0) run.firstRow = row;
    ++run.count;
  }
  return run;
}

}  // namespace

Brush::Brush(const std::string& picture) : sprite_(picture) { sprite_.setAnchor({0, 0}); }

void Brush::setScale(float factor) {
  sprite_.setScale(factor);
  Get_BrushData();
}

void Brush::Get_BrushData() {
  const Image picture = renderToImage({&sprite_}, size());
  footprint_.clear();
  for (int column = 0; column < std::min(picture.width(), kMostColumns); ++column) {
    footprint_.push_back(measureColumn(picture, column));
  }
}

}  // namespace glimmer

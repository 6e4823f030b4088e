/*
 * Paints one makeup layer on a canvas that outlives the sheet, and shows it through a texture of
 * the same size. After the constructor has copied the canvas into the texture, changes to either
 * go through `paintPixel`, which writes both. The texture's `apply` follows once per batch, not
 * per pixel. A stroke becomes a row of stamps, and each stamp copies source pixels at their own
 * canvas position, so a brush uncovers the source instead of dragging it along.
 */
#include "painting/MakeupSheet.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/scene/RenderTexture.h"

namespace glimmer {

namespace {

struct Canvases {
  MakeupCanvas* painted = nullptr;
  MakeupCanvas* creation = nullptr;
};

/// In the order of MakeupLayer.
constexpr Canvases kCanvases[]{
    {&Lips_Buffer, &Lips_Buffer_Orgnl},
    {&Blush_Buffer},
    {&EyeLash_Buffer, &EyeLash_Buffer_Orgnl},
    {&EyeLiner_Buffer},
    {&EyeShadow_Buffer},
    {&EyeBrow_Buffer, &EyeBrow_Buffer_Orgnl},
};

constexpr PixelSize kCanvasSize = kDesignSize;
// Counted in canvas pixels along the move.
constexpr int kStampSpacing = 4;
/// A move must be longer than this to paint.
constexpr float kTremor = 1;

// Layer values start at 1, so the value 0 must not get here: it would index before the table.
const Canvases& canvasesOf(MakeupLayer layer) { return kCanvases[static_cast<int>(layer) - 1]; }

/// Most of a canvas is empty, and takes no memory until it is written: so even a wipe visits only what is painted.
void forEachPaintedPixel(const MakeupCanvas& canvas, const auto& visit) {
  static constexpr MakeupCanvas::value_type kEmptyColumn{};
  for (int x = 0; x < kCanvasSize.x; ++x) {
    // Rejects an empty column with one comparison and only reads it, so no memory is taken for it.
    if (std::memcmp(canvas[x].data(), kEmptyColumn.data(), kCanvasSize.y * sizeof(Rgba)) == 0) continue;
    for (int y = 0; y < kCanvasSize.y; ++y) {
      // The visitor may overwrite the pixel it is given, as `wipe` does, because the loop does not
      // come back to it.
      if (canvas[x][y] != Rgba{}) visit(x, y, canvas[x][y]);
    }
  }
}

void forEachPaintedPixel(const SparseImage& image, const auto& visit) {
  // Clips the image to the canvas: a corner at x = -5 with 20 kept columns visits x from 0 to 14.
  // An image wholly outside gives an empty range.
  const PixelSize first = glm::max(image.corner(), 0);
  const PixelSize end = glm::min(image.corner() + image.kept().size(), kCanvasSize);
  for (int x = first.x; x < end.x; ++x) {
    for (int y = first.y; y < end.y; ++y) {
      if (const Rgba colour = image.at({x, y}); colour != Rgba{}) visit(x, y, colour);
    }
  }
}

}  // namespace

MakeupSheet::MakeupSheet(MakeupLayer layer, Vec2 basePosition)
    : canvas_(*canvasesOf(layer).painted),
      creationCanvas_(canvasesOf(layer).creation),
      basePosition_(basePosition),
      texture_(std::make_shared<MutableTexture>(kCanvasSize)) {
  forEachPaintedPixel(canvas_, [this](int x, int y, Rgba colour) { texture_->setPixelAt({x, y}, colour); });
  texture_->apply();
  setTexture(texture_);
  setAnchor({0, 0});
  setFlippedY(true);
}

SparseImage MakeupSheet::laidOut(const std::string& picture) const {
  Sprite sprite(picture);
  // Only the pixels that the picture touches are drawn; a shift by whole pixels changes none of them.
  const PixelSize corner = glm::floor(basePosition_ - sprite.size() / 2.0f);
  // Keeps only the fraction of the position. With a base of (100, 200) and a picture of 51 by 40,
  // the corner is floor(74.5, 180) = (74, 180) and the sprite is drawn at (26, 20).
  sprite.setPosition(basePosition_ - Vec2(corner));
  // The extra pixel holds the edge that the fraction pushes outward: 51 columns starting at 0.5
  // touch 52.
  const Image drawn = renderToImage({&sprite}, sprite.size() + 1.0f);

  SparseImage laid;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) laid.set(corner + PixelSize(x, y), drawn.at(x, drawn.height() - 1 - y));
  }
  return laid;
}

void MakeupSheet::startAfresh(const SparseImage& base, bool showBase) {
  if (creationCanvas_) {
    MakeupCanvas& creation = *creationCanvas_;
    // The old base must go first, since the copy below visits only painted pixels and would leave
    // the rest of it standing.
    forEachPaintedPixel(creation, [&](int x, int y, Rgba) { creation[x][y] = {}; });
    forEachPaintedPixel(base, [&](int x, int y, Rgba colour) { creation[x][y] = colour; });
  }
  if (showBase) {
    clear();
  } else {
    wipe();
  }
}

void MakeupSheet::clear() {
  wipe();
  if (!creationCanvas_) return;
  forEachPaintedPixel(*creationCanvas_, [this](int x, int y, Rgba colour) { paintPixel(x, y, colour); });
  texture_->apply();
}

void MakeupSheet::wipe() {
  forEachPaintedPixel(canvas_, [this](int x, int y, Rgba) { paintPixel(x, y, {}); });
  texture_->apply();
}

void MakeupSheet::stroke(Vec2 from, Vec2 to, const Brush& brush, const SparseImage& source) {
  const float length = glm::distance(from, to);
  // Also keeps the division by `length` below away from zero.
  if (length <= kTremor) return;
  const Vec2 halfBrush = brush.size() / 2.0f;
  // A length of 9.7 is cut to 9 and stamps at 0, 4 and 8.
  for (int done = 0; done < static_cast<int>(length); done += kStampSpacing) {
    stamp(from + (to - from) * (static_cast<float>(done) / length) + strokeOffset_ - halfBrush, brush, source);
  }
  texture_->apply();
}

void MakeupSheet::stamp(Vec2 origin, const Brush& brush, const SparseImage& source) {
  const auto pixel = [](float start, int steps) { return static_cast<int>(start + static_cast<float>(steps)); };
  int column = 0;
  for (const Brush::Run run : brush.footprint()) {
    // Counts the column before the test below can skip it, so an empty run still takes up its
    // place in the brush.
    const int x = pixel(origin.x, column++);
    if (run.count == 0 || x < 0 || x >= kCanvasSize.x) continue;
    // The last row is included: a run of 3 from row 2, with the origin at 10, covers 12 to 14.
    const int top = std::min(pixel(origin.y, run.firstRow + run.count - 1), kCanvasSize.y - 1);
    for (int y = std::max(pixel(origin.y, run.firstRow), 0); y <= top; ++y) {
      // An empty source pixel differs from paint and so erases it.
      if (const Rgba colour = source.at({x, y}); colour != canvas_[x][y]) paintPixel(x, y, colour);
    }
  }
}

void MakeupSheet::paintPixel(int x, int y, Rgba colour) {
  canvas_[x][y] = colour;
  texture_->setPixelAt({x, y}, colour);
}

Image MakeupSheet::toImage() const {
  Image image(kCanvasSize);
  forEachPaintedPixel(canvas_, [&](int x, int y, Rgba colour) { image.at(x, kCanvasSize.y - 1 - y) = colour; });
  return image;
}

}  // namespace glimmer

/*
 * Shows a list of items page by page and tells which one a touch hits. `pageStart_` moves through
 * the list in whole pages, and `pageEnd` and `pageInView` derive the visible range from it.
 * `preparePage` is the one route to a new page: it loads pictures, strikes out tiles whose picture
 * fails, places the rest and greys the arrows. Striking out shifts the later tiles, so tiles are
 * looked up afresh by index or item number.
 */
#include "common/TilePanel.h"

#include <fmt/core.h>

#include "common/Buttons.h"
#include "platform/graphics/TextureCache.h"
#include "platform/kit/HintAnimation.h"
#include "platform/kit/MyEffect.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr float kPanelScaleY = 0.9f;
constexpr int kArrowZ = 1;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

std::vector<TilePanel::Item> TilePanel::numberedItems(const char* picturePattern, int count) {
  std::vector<Item> items;
  for (int number = 1; number <= count; ++number) {
    items.push_back({number, fmt::format(fmt::runtime(picturePattern), number)});
  }
  return items;
}

TilePanel::TilePanel(const Layout& layout, const std::vector<Item>& items)
    : layout_(layout),
      nextArrow_(createSprite(*this, layout.nextArrow.picture, layout.nextArrow.position, kArrowZ)),
      prevArrow_(createSprite(*this, layout.prevArrow.picture, layout.prevArrow.position, kArrowZ)) {
  setScaleY(kPanelScaleY);
  createSprite(*this, layout.tray.picture, layout.tray.position);
  for (const Item& item : items) tiles_.push_back({item, &addChild(std::make_unique<Sprite>())});
}

void TilePanel::showFirstPage() {
  // Tiles outside the page rest at scale 0, from which `turnTo` later grows them.
  for (const Tile& tile : tiles_) tile.sprite->setScale(0);
  preparePage(0);
  for (const Tile& tile : pageInView()) tile.sprite->setScale(tile.item.scale);
}

bool TilePanel::turnPageAt(Vec2 point) {
  for (const auto& [arrow, pages] : {std::pair(&nextArrow_, 1), std::pair(&prevArrow_, -1)}) {
    if (!ready(*arrow) || !arrow->hit(toLocal(point))) continue;
    jiggle(*arrow);
    // `turnTo` checks no bounds itself. The greying of the arrows at both ends keeps the new start
    // within the list.
    turnTo(pageStart_ + pages * layout_.itemsPerPage);
    return true;
  }
  return false;
}

void TilePanel::turnTo(int pageStart) {
  for (const Tile& tile : pageInView()) {
    // A bounce left running would go on scaling the tile against the shrinking.
    tile.sprite->stopAction(tile.bounce);
    tile.sprite->run(eased(sineIn, scaleTo(kShrinkSeconds, 0)));
  }
  // Moves `pageStart_`, so the loop above shrinks the old page and the one below grows the new
  // one.
  preparePage(pageStart);
  for (const Tile& tile : pageInView()) tile.sprite->run(eased(sineOut, scaleTo(kGrowSeconds, tile.item.scale)));
}

void TilePanel::preparePage(int pageStart) {
  pageStart_ = pageStart;
  // Comes before the placing and the arrows, because it may remove tiles and so change `pageEnd`
  // and `itemCount`.
  loadPictures();
  dropDistantPictures();

  Vec2 place = layout_.firstTile;
  for (const Tile& tile : pageInView()) {
    tile.sprite->setPosition(place);
    place += layout_.spacing;
  }
  // With 7 items, 3 to a page, start 3 gives an end of 6 and a live arrow; start 6 gives an end of
  // 7, which greys it.
  nextArrow_.setOpacity(pageEnd() < itemCount() ? kOpaque : kGreyedOut);
  prevArrow_.setOpacity(pageStart_ > 0 ? kOpaque : kGreyedOut);
}

/// Goes one tile past the page, so that the arrow never leads to a page of damaged pictures.
void TilePanel::loadPictures() {
  for (int index = pageStart_; index <= pageEnd() && index < itemCount();) {
    Sprite& sprite = *tiles_[index].sprite;
    if (!sprite.hasPicture()) sprite.setPicture(tiles_[index].item.picture);
    if (sprite.hasPicture()) {
      ++index;
    } else {
      // The next tile moves into this index, so the index stays put and the loop tries that one.
      tiles_.erase(tiles_.begin() + index);
    }
  }
}

/// A saved design's picture takes three megabytes, and there may be a hundred.
void TilePanel::dropDistantPictures() {
  for (int index = 0; index < itemCount(); ++index) {
    const int page = index / layout_.itemsPerPage;
    // Keeps one page on either side, so the page that is shrinking away still has its picture.
    // With 4 to a page and a start of 8, tiles 4 to 15 are kept.
    if (std::abs(page - pageStart_ / layout_.itemsPerPage) <= 1) continue;
    tiles_[index].sprite->setTexture(nullptr);
    textures().forget(tiles_[index].item.picture);
  }
}

int TilePanel::itemAt(Vec2 point) const {
  for (int index = pageStart_; index < pageEnd(); ++index) {
    const Sprite& sprite = *tiles_[index].sprite;
    const Rect area = layout_.touchSize ? Rect::around(sprite.position(), *layout_.touchSize) : sprite.boundingBox();
    if (area.contains(toLocal(point))) return tiles_[index].item.number;
  }
  return 0;
}

void TilePanel::animate(int item, ActionPtr action) {
  if (const Tile* tile = tileOf(item)) tile->sprite->run(std::move(action));
}

void TilePanel::bounce(int item, ActionPtr action, Vec2 endScale) {
  if (Tile* tile = tileOf(item)) startBounce(*tile, tile->sprite->run(std::move(action)), endScale);
}

void TilePanel::shake(int item) {
  if (Tile* tile = tileOf(item)) startBounce(*tile, jiggle(*tile->sprite), MyEffect::kJellyEnd);
}

void TilePanel::startBounce(Tile& tile, ActionId bounce, Vec2 endScale) {
  tile.bounce = bounce;
  tile.bounceStart = tile.sprite->scale();
  tile.bounceEnd = endScale;
}

void TilePanel::moveMark(int fromItem, int toItem) {
  if (const Tile* tile = tileOf(fromItem)) {
    Sprite& sprite = *tile->sprite;
    // Stopping the rocking stops a bounce too. One that has begun to scale the tile would leave it between two of
    // its steps, so the tile takes the size at which the bounce ends; one that has not leaves the tile as it was.
    const bool cutShort = sprite.runs(tile->bounce) && sprite.scale() != tile->bounceStart;
    // Ends the bounce as well, so `cutShort` has to be worked out before this call.
    HintAnimation::stopRotateEffect(sprite);
    if (cutShort) sprite.setScale(tile->bounceEnd);
  }
  // Comes second, so that a tile named as both old and new ends up rocking.
  if (const Tile* tile = tileOf(toItem)) HintAnimation::setRotateEffect(*tile->sprite);
}

std::span<TilePanel::Tile> TilePanel::pageInView() {
  // Removed tiles can leave `pageStart_` beyond the list. With a start of 6 and 5 tiles left, the
  // end is 5, and the inner minimum yields an empty span instead of an offset out of range.
  return std::span(tiles_).first(pageEnd()).subspan(std::min(pageStart_, pageEnd()));
}

TilePanel::Tile* TilePanel::tileOf(int item) {
  const auto found = std::ranges::find(tiles_, item, [](const Tile& tile) { return tile.item.number; });
  return found == tiles_.end() ? nullptr : &*found;
}

}  // namespace glimmer

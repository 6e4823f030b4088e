#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// A tray of item tiles that two arrows page through. Items go by their numbers, 0 being none; points are the screen's.
/// Only the pages near the one in view hold their pictures, and an item whose picture will not load is left out.
class TilePanel : public Layer {
 public:
  struct Item {
    int number;
    std::string picture;
    float scale = 1;
  };

  struct Fitting {
    const char* picture;
    Vec2 position;
  };

  struct Layout {
    Fitting tray;
    Fitting nextArrow;
    Fitting prevArrow;
    int itemsPerPage;
    Vec2 firstTile;
    Vec2 spacing;
    /// The area around a tile's centre that takes a touch, if that is not its whole picture.
    std::optional<Vec2> touchSize = std::nullopt;
  };

  /// The items 1 to `count`, each pictured by the pattern with its number.
  static std::vector<Item> numberedItems(const char* picturePattern, int count);

  /// No tile shows before `showFirstPage`.
  TilePanel(const Layout& layout, const std::vector<Item>& items);

  void showFirstPage();
  /// Turns the page if an arrow that is not greyed out lies under the point, and tells whether it did.
  bool turnPageAt(Vec2 point);

  /// The first of the items in view whose tile lies under the point.
  int itemAt(Vec2 point) const;

  /// Runs an action on the item's tile, if it has one.
  void animate(int item, ActionPtr action);
  /// The same for an action that scales the tile, and leaves it at `endScale`. A page turn cuts it short.
  void bounce(int item, ActionPtr action, Vec2 endScale);
  /// The usual bounce of a tapped tile, which leaves it squashed.
  void shake(int item);
  /// The tile of the chosen item rocks. The one before stops and keeps its size, unless that cuts its bounce short:
  /// then it takes the size at which the bounce would have ended.
  void moveMark(int fromItem, int toItem);

 private:
  struct Tile {
    Item item;
    Sprite* sprite = nullptr;
    ActionId bounce = 0;
    Vec2 bounceStart{};
    Vec2 bounceEnd{};
  };

  static void startBounce(Tile& tile, ActionId bounce, Vec2 endScale);
  void turnTo(int pageStart);
  void preparePage(int pageStart);
  void loadPictures();
  void dropDistantPictures();
  std::span<Tile> pageInView();
  Tile* tileOf(int item);
  int itemCount() const { return static_cast<int>(tiles_.size()); }
  int pageEnd() const { return std::min(pageStart_ + layout_.itemsPerPage, itemCount()); }

  Layout layout_;
  Sprite& nextArrow_;
  Sprite& prevArrow_;
  std::vector<Tile> tiles_;
  int pageStart_ = 0;
};

}  // namespace glimmer

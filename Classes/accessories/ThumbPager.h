#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/scene/Sprite.h"

namespace glimmer {

/// Shows a row of thumbnails four at a time, between two arrows. Those not on view are at scale 0.
class ThumbPager {
 public:
  static constexpr int kColumns = 4;

  /// Item n is element n - 1.
  using Thumbs = std::vector<Sprite*>;

  enum class Arrow { Previous = -1, Next = 1 };

  static int columnOf(int item) { return (item - 1) % kColumns; }

  ThumbPager(Sprite& previous, Sprite& next) : previousArrow(previous), nextArrow(next) {}

  /// Puts these in place of the thumbnails on view, at once.
  void showFirstPage(const Thumbs& thumbs);
  void turnPage(Arrow arrow);

  /// An arrow that leads to no page is dim and is not found.
  std::optional<Arrow> arrowAt(Vec2 point) const;
  std::optional<int> itemAt(Vec2 point) const;
  std::span<Sprite* const> thumbsOnView() const;

 private:
  void hidethumb();
  void openPage(int page);

  Sprite& previousArrow;
  Sprite& nextArrow;
  Thumbs thumbs_;
  int page_ = 0;
};

}  // namespace glimmer

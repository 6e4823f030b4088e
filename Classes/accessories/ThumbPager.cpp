/*
 * Pages through a list of thumbnails by scaling them, with the row on view at 1 and the others at
 * 0. A page change hides the old row, moves page_ and then brings up the new row, so hiding has to
 * come before page_ or thumbs_ changes. The arrows keep in their opacity whether they lead
 * anywhere: openPage() sets it and arrowAt() reads it.
 */
#include "accessories/ThumbPager.h"

#include "common/Buttons.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr int kDimArrow = 155;
constexpr float kArrowDipScale = 0.8f;
constexpr float kArrowDipSeconds = 0.2f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

void ThumbPager::showFirstPage(const Thumbs& thumbs) {
  hidethumb();
  thumbs_ = thumbs;
  openPage(0);
  for (Sprite* thumb : thumbsOnView()) thumb->setScale(1);
}

void ThumbPager::turnPage(Arrow arrow) {
  Sprite& pressed = arrow == Arrow::Next ? nextArrow : previousArrow;
  pressed.run(sequence(scaleTo(kArrowDipSeconds, kArrowDipScale), scaleTo(kArrowDipSeconds, 1)));
  audio().play("arrow tap.mp3");
  hidethumb();
  // The enum's values, -1 and 1, are the page step. The arrow has to lead to a page, as those from
  // arrowAt() do.
  openPage(page_ + static_cast<int>(arrow));
  for (Sprite* thumb : thumbsOnView()) thumb->run(scaleTo(kGrowSeconds, 1));
}

std::optional<ThumbPager::Arrow> ThumbPager::arrowAt(Vec2 point) const {
  if (nextArrow.hit(point) && ready(nextArrow)) return Arrow::Next;
  if (previousArrow.hit(point) && ready(previousArrow)) return Arrow::Previous;
  return std::nullopt;
}

std::optional<int> ThumbPager::itemAt(Vec2 point) const {
  for (int item = static_cast<int>(thumbs_.size()); item >= 1; --item) {
    if (thumbs_[item - 1]->hit(point)) return item;
  }
  return std::nullopt;
}

// With 10 thumbnails, page 2 starts at element 8 and holds the 2 that remain.
std::span<Sprite* const> ThumbPager::thumbsOnView() const {
  const auto remaining = std::span(thumbs_).subspan(static_cast<size_t>(page_) * kColumns);
  return remaining.first(std::min<size_t>(kColumns, remaining.size()));
}

void ThumbPager::hidethumb() {
  for (Sprite* thumb : thumbsOnView()) thumb->setScale(0);
}

void ThumbPager::openPage(int page) {
  page_ = page;
  // The list must have a thumbnail, since back() needs one. Comparing the ends also works for a
  // full row: of 8 thumbnails, page 1 ends on the last.
  const bool lastPage = thumbsOnView().back() == thumbs_.back();
  previousArrow.setOpacity(page == 0 ? kDimArrow : kOpaque);
  nextArrow.setOpacity(lastPage ? kDimArrow : kOpaque);
}

}  // namespace glimmer
